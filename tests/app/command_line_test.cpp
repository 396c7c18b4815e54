// The comboheart command line, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/binary.h"

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;

namespace {

TEST(CommandLine, AHeadlessRunOfTenGameSecondsSucceeds) {
    // 600 frames at 60 a second make the ten seconds.
    Result r = RunGame({"--headless", "--frames", "600"});
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(CommandLine, HelpExplainsHowLongAHeadlessRunLasts) {
    Result r = RunGame({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
    EXPECT_NE(r.out.find("600 frames"), std::string::npos) << r.out;
}

// Each mistake gets exit code 2 and one line that names it.
TEST(CommandLine, MistakesExitWithTwoAndOneLineNamingThem) {
    ScratchDir dir;
    const std::string bad = dir.Write("bad.txt", "# a fight\n10 key j\n20 key k\n30 hop\n");
    const std::string backwards = dir.Write("backwards.txt", "10 key j\n5 key k\n");
    struct Case {
        std::vector<std::string> args;
        std::string named;  // part of the one line
    };
    // Several cases sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit
    // seed holds, and 36288001 is one frame over 604800 seconds (a week) at 60 frames each. The
    // two cases with an escape byte expect it spelled out as the four characters \x1b, so that a
    // bad argument cannot send control codes to the terminal.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "--scene", "Nope"}, "\"Nope\""},
        {{"--headless", "--input", bad}, bad + ":4: unknown verb \"hop\""},
        {{"--headless", "--input", backwards}, backwards + ":2: frames must ascend"},
        {{"--headless", "--input", dir / "missing.txt"}, dir / "missing.txt"},
        {{"--headless", "--frames", "0"}, "--frames"},
        {{"--headless", "--frames", "ten"}, "--frames"},
        {{"--headless", "--frames", "10", "--seconds", "2"}, "--seconds"},
        {{"--headless", "--log", "loud"}, "--log"},
        {{"--headless", "--trace-every", "0"}, "--trace-every"},
        {{"--headless", "--record", dir / "r.txt"}, "--record"},
        {{"--headless", "--trace", dir / "no/such/folder/t.jsonl", "--frames", "1"}, "trace"},
        {{"--headless", "--input", dir.path()}, dir.path() + ": is a folder, not an input file"},
        {{"--headless", "--input", dir.Write("banana.txt", "10 key banana\n")}, "banana.txt:1: unknown key \"banana\""},
        {{"--headless", "--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--headless", "--seed", "18446744073709551616"}, "--seed"},
        {{"--headless", "--seed", "99999999999999999999999"}, "--seed"},
        {{"--headless", "--seed", "0x10"}, "--seed"},
        {{"--headless", "--frames", "36288001"}, "--frames is at most 36288000"},
        {{"--headless", "--seconds", "1e9"}, "--seconds is at most 604800"},
        {{"--headless", "--scene", "\x1b[2J"}, "unknown scene \"\\x1b[2J\""},
        {{"--headless", "--bogus\x1b[2J"}, "--bogus\\x1b[2J"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (auto& a : c.args) joined += a + " ";
        // Tags each failure with the arguments of its case, since the checks below are shared by
        // the whole table.
        SCOPED_TRACE(joined);
        Result r = RunGame(c.args);
        EXPECT_EQ(r.code, 2);
        auto lines = r.ErrLines();
        // Has to be an ASSERT: lines[0] is read next and would be out of range if nothing was
        // printed.
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        // No control character may reach the message, tabs and DEL included. The unsigned type
        // matters: bytes of UTF-8 text from 0x80 up would be negative in a signed char and fail
        // the first comparison.
        for (unsigned char ch : lines[0]) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << lines[0];
    }
}

TEST(CommandLine, TheLargestSeedIsTaken) {
    // 2^64 - 1, the top of the range; the table above refuses the next number.
    Result r = RunGame({"--headless", "--frames", "1", "--seed", "18446744073709551615"});
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(CommandLine, ASaveFileIsWrittenOnlyWhenAsked) {
    ScratchDir dir;
    // The scratch folder starts out empty, so the run has to create saves itself before it can
    // write the file.
    const std::string save = dir / "saves/save.db";
    Result r = RunGame({"--headless", "--frames", "30", "--save", save});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(save));

    // A damaged save is kept aside and the run goes on.
    const std::string junk = dir.Write("junk.db", "this is not a save");
    r = RunGame({"--headless", "--frames", "30", "--save", junk});
    EXPECT_EQ(r.code, 0) << r.err;
    // The set-aside copy must hold the original bytes, so nothing of the player's file is lost.
    EXPECT_EQ(app_test::Slurp(junk + ".damaged-1"), "this is not a save");
    // The exit code stays 0 here, so stderr is where the player learns the name of the copy.
    EXPECT_NE(r.err.find(junk + ".damaged-1"), std::string::npos) << r.err;
}

}  // namespace
