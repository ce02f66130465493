// The guideline command's rules: keyword positions, the polyline segment under the pick, the side
// of the lines and the prompt of each state.
#include "tarvo/addin/autoroute/guideline_rules.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo::addin::autoroute;

// Checks the decisions behind the guideline command with tables of inputs and results, without
// running the command. They cover the meaning of an answer, the polyline segment a pick refers to,
// the prompt for a state and the side of a point. An input that decides nothing has its own
// result: -1 for a keyword, nullopt for a segment, 0 for a side.
TEST(GuidelineRules, KeywordIndexCountsTheWordHoldingTheAnswer)
{
    struct Case {
        const wchar_t* answer;
        int expected;
    };
    // A typed distance such as 500 must give -1, or it would be taken for a keyword.
    const Case cases[] = {{L"I", 0}, {L"P", 1}, {L"U", 2}, {L"N", 3}, {L"E", 4},
                          {L"X", -1}, {L"", -1}, {L"500", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.answer));
        EXPECT_EQ(KeywordIndex(kGuidelineKeywords, c.answer), c.expected);
    }
}

TEST(GuidelineRules, ThePolylineSegmentNearestThePickUnder100IsTheReference)
{
    const std::vector<host::Point3d> vertices = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    struct Case {
        host::Point3d pick;
        std::optional<std::size_t> expected;
    };
    // The pick (500,40) is 40 from segment 0 and 500 from segment 1, so 0 wins; (960,500) is the
    // reverse.
    const Case cases[] = {{{500, 40, 0}, 0},   {{960, 500, 0}, 1},
                          {{500, 150, 0}, std::nullopt},  // 150 from both lines
                          {{1000, 0, 0}, 0}};              // equally near: the first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick.x + c.pick.y);
        EXPECT_EQ(NearestReferenceSegment(vertices, c.pick), c.expected);
    }
}

TEST(GuidelineRules, ThePromptFollowsModePassLinesAndDistance)
{
    struct Case {
        bool position;
        int pass, drawn;
        double distance;
        const wchar_t* text;
        const wchar_t* keywords;
    };
    // N is offered in pass 0 only, and U once a line is drawn. The distance 1000.0 is shown as a
    // default, while 0.0 and 0.4 are left out.
    const Case cases[] = {
        {false, 0, 0, 0.0,
         L"\n次の作図線までの距離を入力 または [終了(E)/次の基準線(N)/位置指示(P)]: ", L"P N E"},
        {false, 0, 2, 1000.0,
         L"\n次の作図線までの距離 <1000.0> を入力 または [終了(E)/次の基準線(N)/位置指示(P)/Undo(U)]: ",
         L"P U N E"},
        {false, 1, 1, 0.4, L"\n次の作図線までの距離を入力 または [終了(E)/位置指示(P)/Undo(U)]: ", L"P U E"},
        {true, 1, 0, 0.0, L"\n次の作図線位置を指定 または [終了(E)/距離入力(I)]: ", L"I E"},
        {true, 0, 3, 700.0, L"\n次の作図線位置を指定 または [終了(E)/次の基準線(N)/距離入力(I)/Undo(U)]: ",
         L"I U N E"},
    };
    for (const Case& c : cases) {
        const GuidelinePrompt prompt = ChooseGuidelinePrompt(c.position, c.pass, c.drawn, c.distance);
        EXPECT_EQ(prompt.text, c.text);
        EXPECT_EQ(prompt.keywords, c.keywords);
    }
}

TEST(GuidelineRules, TheSideOfAPointAgainstTheReference)
{
    const host::Point3d a{0, 0, 0}, b{1000, 0, 0};
    EXPECT_EQ(SideOfLine(a, b, {500, 10, 0}), 1);
    EXPECT_EQ(SideOfLine(a, b, {500, -10, 0}), -1);
    // The point lies beyond b but on its extension, so the side is taken against the endless line.
    EXPECT_EQ(SideOfLine(a, b, {2000, 0, 0}), 0);
}

}  // namespace
