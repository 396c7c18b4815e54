// The game against an unlucky file system, as a player runs it: a file-size limit (`ulimit -f`)
// and a FIFO given as the save. Neither ends or stalls the game; each says so in one line.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/app/binary.h"

namespace {

using app_test::RunGame;
using app_test::ScratchDir;

TEST(SaveLimits, AFileSizeLimitIsReportedLikeAFullDiskNotASignal) {
    ScratchDir dir;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8 * 1024;  // below the save's 32 KB index and a 600-frame trace
    setrlimit(RLIMIT_FSIZE, &small);
    const auto r = RunGame({"--headless", "--frames", "600", "--save", dir / "save.db", "--trace", dir / "run.jsonl"});
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(r.code, 1) << r.err;  // the trace's failure, not 128 + SIGXFSZ
    const auto lines = r.ErrLines();
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_NE(lines[0].find("without saving"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("File too large"), std::string::npos) << lines[1];
}

TEST(SaveLimits, AFifoAsTheSaveIsRefusedAtOnce) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo((dir / "save.db").c_str(), 0644), 0);
    const auto r = RunGame({"--headless", "--frames", "30", "--save", dir / "save.db"});
    EXPECT_EQ(r.code, 0) << r.err;
    const auto lines = r.ErrLines();
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find("FIFO"), std::string::npos) << lines[0];
    struct stat st {};
    ASSERT_EQ(lstat((dir / "save.db").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
