// --autoplay on the command line: its mistakes, its line when it stops, and its recording,
// which replays to the very same trace.
#include <gtest/gtest.h>

#include "tests/app/binary.h"

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;
using app_test::Slurp;

namespace {

TEST(AutoplayCommandLine, MistakesExitWithTwoAndOneLineNamingThem) {
    ScratchDir dir;
    // The script is a well-formed input file, so the refusal below comes from pairing --input with
    // --autoplay.
    const std::string script = dir.Write("s.txt", "10 key j\n");
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--headless", "--skill", "novice"}, "--skill needs --autoplay"},
        {{"--headless", "--autoplay", "--skill", "expert"}, "--skill takes novice or skilled, not \"expert\""},
        {{"--headless", "--autoplay", "--input", script}, "--autoplay plays by itself"},
        {{"--headless", "--autoplay", "--scene", "Stage 2"}, "--autoplay starts at \"Main\""},
    };
    for (const Case& c : cases) {
        Result r = RunGame(c.args);
        SCOPED_TRACE(c.named);
        EXPECT_EQ(r.code, 2);
        // A wrong line count ends the whole test here, while the EXPECTs around it let the
        // remaining cases run.
        ASSERT_EQ(r.ErrLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

TEST(AutoplayCommandLine, ARecordedRunReplaysToTheSameTraceAndAShortRunSaysWhereItStopped) {
    ScratchDir dir;
    const std::string frames = "2400";
    // Seed, frame limit and trace interval must match the replay below, because the two traces are
    // compared byte for byte.
    Result played = RunGame({"--headless", "--autoplay", "--seed", "3", "--frames", frames, "--record", dir / "bot.txt",
                             "--trace", dir / "played.jsonl", "--trace-every", "7"});
    // Forty seconds are not the whole game: it says so, naming the stage and the step.
    EXPECT_EQ(played.code, 1);
    ASSERT_EQ(played.ErrLines().size(), 1u) << played.err;
    EXPECT_NE(played.err.find("autoplay stopped in Stage 1, step "), std::string::npos) << played.err;
    EXPECT_NE(played.err.find("the run's --frames limit came first"), std::string::npos) << played.err;

    const std::string record = Slurp(dir / "bot.txt");
    EXPECT_NE(record.find("click ButtonNewGame"), std::string::npos);
    EXPECT_NE(record.find("button Confirm"), std::string::npos);
    EXPECT_NE(record.find("button Punch"), std::string::npos);

    // The recording alone supplies the input here. The frame limit that made the bot's run exit
    // with 1 is a normal end for a replay, hence 0.
    Result replayed = RunGame({"--headless", "--input", dir / "bot.txt", "--seed", "3", "--frames", frames, "--trace",
                               dir / "replayed.jsonl", "--trace-every", "7"});
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    const std::string a = Slurp(dir / "played.jsonl"), b = Slurp(dir / "replayed.jsonl");
    // Slurp gives an empty string for a file it cannot open, so without this floor two missing
    // traces would compare equal.
    EXPECT_GT(a.size(), 10000u);
    // A plain == inside EXPECT_TRUE keeps a mismatch from printing both long traces, as EXPECT_EQ
    // would.
    EXPECT_TRUE(a == b) << "the replay's trace differs from the bot's own";
}

}  // namespace
