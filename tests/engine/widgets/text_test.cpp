#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/utf.h"
#include "engine/widgets/text/chinese_words.h"
#include "engine/widgets/text/glyph_page.h"
#include "engine/widgets/text/text_layout.h"
#include "engine/widgets/web/html.h"

namespace reef {
namespace {

using testing::ElementsAre;

constexpr float kSize = 20;

std::vector<StyledChar> Styled(std::string_view text) {
    std::vector<StyledChar> chars;
    RichText::Parse(text, kSize, true, chars);
    return chars;
}

std::string Shown(std::span<const StyledChar> chars) {
    std::string text;
    for (const StyledChar& c : chars) {
        if (c.code != kZeroWidthSpace) Utf::Append(text, c.code);
    }
    return text;
}

std::vector<std::string> Lines(std::string_view text, float width) {
    const auto chars = Styled(text);
    TextLayout layout;
    layout.Flow(chars, {.width = width});
    std::vector<std::string> lines;
    for (const auto& line : layout.lines)
        lines.push_back(Shown(std::span(chars).subspan(line.begin, line.end - line.begin)));
    return lines;
}

/// A text flowed at a width, in characters of kSize, and the lines that it makes.
struct LinesCase {
    std::string_view text;
    float width;
    std::vector<std::string> lines;
};

void ExpectLines(std::span<const LinesCase> cases) {
    for (const LinesCase& c : cases) {
        EXPECT_THAT(Lines(c.text, c.width * kSize), testing::ElementsAreArray(c.lines)) << c.text;
    }
}

TEST(RichText, TagsNestAndRestore) {
    const auto chars = Styled("a<color=#F00>b<size=40><color=#00FF0080>c</color>d</size></color>e");
    ASSERT_EQ(Shown(chars), "abcde");
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(chars[2].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(chars[3].color, (Color{1, 0, 0}));
    EXPECT_EQ(chars[3].size, 40);
    EXPECT_FALSE(chars[4].color);
    EXPECT_EQ(chars[4].size, kSize);
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text : {"1<2>0", "<color=#12>", "<size=big>", "<color=#-1-1-1>", "<", "<>"}) {
        EXPECT_EQ(Shown(Styled(text)), text);
    }
    EXPECT_EQ(Shown(Styled("a</color></size><br>b")), "a\nb");
    EXPECT_EQ(Shown(Styled(RichText::Escape("<size=400>hi"))), "<size=400>hi");
}

TEST(TextLayout, BreaksChineseAnywhereButAtPunctuation) {
    EXPECT_THAT(Lines("一二三四五", 3 * kSize), ElementsAre("一二三", "四五"));
    EXPECT_THAT(Lines("一二三。四", 3 * kSize), ElementsAre("一二", "三。四"));
    EXPECT_THAT(Lines("一二《三》", 3 * kSize), ElementsAre("一二", "《三》"));
    EXPECT_THAT(Lines("big fish\n\nok", 2.5f * kSize), ElementsAre("big ", "fish\n", "\n", "ok"));
    EXPECT_THAT(Lines("ab", 1), ElementsAre("a", "b"));
}

TEST(TextLayout, KeepsTitlesWholeAndLeavesNoWordAlone) {
    // Titles in 《》 stay on one line where they fit one; a longer one still breaks.
    EXPECT_THAT(Lines("请阅读《隐私政策》", 7 * kSize), ElementsAre("请阅读", "《隐私政策》"));
    EXPECT_THAT(Lines("《一二三四五》", 4 * kSize), ElementsAre("《一二三", "四五》"));
    // So do names in 【】 and asides in brackets.
    EXPECT_THAT(Lines("获得【深海巨鲸】卡", 7 * kSize), ElementsAre("获得", "【深海巨鲸】卡"));
    EXPECT_THAT(Lines("打开卡包（3张卡片）吗？", 8 * kSize), ElementsAre("打开卡包", "（3张卡片）吗？"));
    // The line above lends the last one a character, or a word, where the last would stand alone.
    EXPECT_THAT(Lines("一二三四五六七吗？", 8 * kSize), ElementsAre("一二三四五", "六七吗？"));
    EXPECT_THAT(Lines("获得1000金币", 3.5f * kSize), ElementsAre("获得", "1000", "金币"));
    // It cannot lend across a line's own end, nor more than the width holds; a longer last word may stand alone.
    EXPECT_THAT(Lines("一二三\n四", 3 * kSize), ElementsAre("一二三\n", "四"));
    EXPECT_THAT(Lines("一二三四", 3 * kSize), ElementsAre("一二", "三四"));
    EXPECT_THAT(Lines("一二三四五《六七》", 5 * kSize), ElementsAre("一二三四五", "《六七》"));
    EXPECT_THAT(Lines("一二《三》", 3 * kSize), ElementsAre("一二", "《三》"));
}

TEST(TextLayout, LendsAShortChineseLastLineACharacterOrTwo) {
    const LinesCase cases[] = {
        // Two or three characters at the end borrow up to four.
        {"一二三四五六七八九十跳。", 10, {"一二三四五六七八", "九十跳。"}},
        {"一二三四五六七八九十发射", 10, {"一二三四五六七八", "九十发射"}},
        {"一二三四五六七八九十指南针。", 11, {"一二三四五六七八九十", "指南针。"}},
        {"一二三四五六七八九十一二南针。", 12, {"一二三四五六七八九十一", "二南针。"}},
        // Punctuation still never starts a line, nor does an opening mark end one: it lends less, or nothing.
        {"一二三四五六七八，九跳。", 10, {"一二三四五六七八，", "九跳。"}},
        {"一二三四五六七八“九”跳。", 10, {"一二三四五六七八", "“九”跳。"}},
        // The width must hold what is lent, and the line above keeps at least as much as the last gets.
        {"一二三四五六七八九十发射", 10.5f, {"一二三四五六七八", "九十发射"}},
        {"一二三四五", 4, {"一二三", "四五"}},
        {"一二三四五六七八九十发射", 12, {"一二三四五六七八九十发射"}},
        // Every paragraph's last line is looked at, not only the text's.
        {"一二三四五六七八九十跳。\n一二三四五六七八九十发射",
         10,
         {"一二三四五六七八", "九十跳。\n", "一二三四五六七八", "九十发射"}},
        {"一二三\n四", 3, {"一二三\n", "四"}},
        // Four characters are a line, and a Latin word keeps the one-word rule.
        {"一二三四五六七八九十东南西北", 10, {"一二三四五六七八九十", "东南西北"}},
        {"一二三四五六七八 ok", 9, {"一二三四五六七", "八 ok"}},
    };
    ExpectLines(cases);
}

TEST(TextLayout, KeepsChineseWordsWholeWhereThatTakesNoMoreLines) {
    ChineseWords::SetOwnWords("松手 画质 耗电 服务器");
    const LinesCase cases[] = {
        // The dictionary's words, and the game's own, move to the next line whole.
        {"检测到游戏运行不够流畅，已为您自动降低画质。", 21, {"检测到游戏运行不够流畅，已为您自动", "降低画质。"}},
        {"按住蓄力，力量条会上下摆动，松手起跳。", 15, {"按住蓄力，力量条会上下摆动，", "松手起跳。"}},
        {"高清画质会增加耗电和发热", 11, {"高清画质会增加耗电", "和发热"}},
        {"这是一台本地服务器，金币只在这里流通。", 8, {"这是一台本地", "服务器，金币只在", "这里流通。"}},
        // A clause that fills most of a line ends it.
        {"高清画质会增加耗电和发热，确定要开启吗？", 18, {"高清画质会增加耗电和发热，", "确定要开启吗？"}},
        {"检测到游戏运行不够流畅，已为您自动降低画质。", 17, {"检测到游戏运行不够流畅，", "已为您自动降低画质。"}},
        // Not where it would take another line, nor leave a line much shorter than the width.
        {"降低画质", 3, {"降低", "画质"}},
        {"一二三四", 3, {"一二", "三四"}},
        // A word longer than the line breaks as before, never before closing punctuation.
        {"一二三。四", 3, {"一二", "三。四"}},
    };
    ExpectLines(cases);
    ChineseWords::SetOwnWords("");
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust) {
    const auto chars = Styled("一二三四");
    TextLayout layout;
    layout.Fit(chars, {}, {4 * kSize, kSize});
    EXPECT_EQ(layout.scale, 1);
    layout.Fit(chars, {}, {2 * kSize, kSize});
    EXPECT_NEAR(layout.scale, 0.5f, 0.01f);
    EXPECT_LE(layout.size.x, 2 * kSize + 0.01f);
}

TEST(GlyphPage, RefusesNewGlyphsWhenFullAndKeepsTheOld) {
    GlyphPage page;
    const GlyphRequest first{Typeface::Body, U'鱼', 400};
    const auto* kept = page.Get(first);
    ASSERT_TRUE(kept);
    char32_t code = U'龟';
    while (page.Get({Typeface::Body, --code, 400})) ASSERT_GT(code, U'龟' - 100);
    EXPECT_EQ(page.Get(first), kept);
    // Together, they say that some found no room.
    EXPECT_TRUE(page.Prepare(std::vector<GlyphRequest>(3, first)));
    EXPECT_FALSE(page.Prepare(std::vector<GlyphRequest>{
        {Typeface::Body, U'一', 400}, {Typeface::Body, U'二', 400}, {Typeface::Body, U'三', 400}}));
}

// Glyphs drawn side by side take the places that drawing them one by one gives, so a page looks the same either way.
TEST(GlyphPage, PreparesGlyphsWhereOneByOneWouldPutThem) {
    std::vector<GlyphRequest> requests;
    for (const char32_t code : std::u32string_view(U"深海里的金色鲨鱼 gold 鱼"))
        requests.push_back({Typeface::Body, code, 30, static_cast<int>(code % 3)});
    requests.push_back({Typeface::Title, U'9', 44, 8});
    GlyphPage oneByOne, prepared;
    prepared.Prepare(requests);
    for (const GlyphRequest& request : requests) {
        const auto *expected = oneByOne.Get(request), *actual = prepared.Get(request);
        ASSERT_TRUE(expected && actual);
        EXPECT_EQ(actual->box, expected->box);
        EXPECT_EQ(actual->uv, expected->uv);
    }
}

TEST(Html, ReadsBlocksAndRuns) {
    using enum HtmlBlock::Kind;
    const auto blocks = ParseHtml(R"(<!DOCTYPE html><html><head><title>t</title><style>p>b{}</style></head>
        <H1 style="text-align: center">公告</H1><!-- <p>no</p> --><script>if (a<b) x()</script>
        <p>a &amp;
           <b>b</b><br/> <font color="#f00">&#x9C7C;</font> &what;<hr>
        <ol><li>one<li>two</ol>end)");
    EXPECT_THAT(blocks, ElementsAre(HtmlBlock{Heading, "公告", 1, 0, true},
                                    HtmlBlock{Paragraph, "a & <b>b</b>\n<color=#f00>鱼</color> &what;"},
                                    HtmlBlock{Rule}, HtmlBlock{Paragraph, "1. one", 0, 1},
                                    HtmlBlock{Paragraph, "2. two", 0, 1}, HtmlBlock{Paragraph, "end"}));
}

TEST(Html, SurvivesAPageCutAnywhere) {
    const std::string_view page =
        "<p align='center'>x &lt; y</p></b><script>1</script><!-- c --><span style=color:red>&#;";
    for (size_t length = 0; length <= page.size(); ++length) EXPECT_NO_THROW(ParseHtml(page.substr(0, length)));
}

}  // namespace
}  // namespace reef
