/*
 * Checks how platform::WrapLines turns a string into lines, both at newlines and at a width limit.
 * The fixture looks for an installed Hangul font, skips the test when there is none, and otherwise
 * opens it at size 32 for that one test. Long lines are measured with the same font that wrapped
 * them, so the limits hold for whichever font was found.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/text_cache.h"

namespace {

class Wrap : public ::testing::Test {
protected:
    void SetUp() override {
        std::string regular, bold;
        platform::FindHangulFonts(regular, bold);
        if (regular.empty()) GTEST_SKIP() << "no Hangul font installed (fonts-nanum)";
        ASSERT_EQ(TTF_Init(), 0);
        font = TTF_OpenFont(regular.c_str(), 32);
        ASSERT_NE(font, nullptr);
    }
    // Runs even when SetUp skipped before opening a font, hence the null check.
    void TearDown() override {
        if (font) TTF_CloseFont(font);
    }
    int Width(const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    }
    TTF_Font* font = nullptr;
};

TEST_F(Wrap, NewlinesSplitAndShortLinesStayWhole) {
    EXPECT_EQ(platform::WrapLines(font, "안녕\n친구야", 0), (std::vector<std::string>{"안녕", "친구야"}));
    EXPECT_EQ(platform::WrapLines(font, "한 줄", 1000), std::vector<std::string>{"한 줄"});
    EXPECT_EQ(platform::WrapLines(font, "끝\n", 0), (std::vector<std::string>{"끝", ""}));
}

TEST_F(Wrap, LongLinesBreakAtSpacesAndNeverInsideAWord) {
    const std::string text = "남자친구를 구하러 학교 옥상까지 달려가자 지금 바로";
    const int limit = 200;
    const auto lines = platform::WrapLines(font, text, limit);
    // With a single line the loop below would prove nothing about breaks.
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(Width(l), limit) << l;
        EXPECT_FALSE(!l.empty() && l.front() == ' ') << "a line starts with the space it broke at: " << l;
        // The text has single spaces between words, so joining the lines with one space must
        // rebuild it exactly.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text);  // nothing lost, every break was at a space
    // A word wider than the box stays whole (a clock must not break), and so do its neighbours.
    EXPECT_EQ(platform::WrapLines(font, "시간 00:00:01", 40), (std::vector<std::string>{"시간", "00:00:01"}));
}

}  // namespace
