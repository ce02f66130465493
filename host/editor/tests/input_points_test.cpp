// Input-point filters and monitors: run on each cursor move and each point a prompt takes.
#include "host/editor/input_points.h"

#include "prompts_test_fixture.h"

#include "host/base/format.h"
#include "host/editor/prompts.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using InputPointsTest = testing::InputFixture;

// Moves every point onto the grid of whole units and counts what it saw.
class RoundingFilter : public InputPointFilter {
public:
    Status Process(const InputPoint& p, Point3d& out, bool& changed, bool& glyph) override
    {
        seen.push_back(p);
        out = {std::round(p.computedPoint.x), std::round(p.computedPoint.y), 0};
        changed = true;
        glyph = false;
        return Status::Ok;
    }
    std::vector<InputPoint> seen;
};

// Names the entity under the cursor.
class NamingMonitor : public InputPointMonitor {
public:
    void Monitor(const InputPoint& p, std::wstring& tooltip) override
    {
        tooltip = Format(L"%d under cursor at %g,%g", static_cast<int>(p.underCursor.size()),
                         p.computedPoint.x, p.computedPoint.y);
    }
};

TEST_F(InputPointsTest, AFilterMovesThePointAndAMonitorSetsTheTooltip)
{
    AddLine({0, 0, 0}, {10, 0, 0});
    RoundingFilter filter;
    NamingMonitor monitor;
    InputPointManager& points = InputPoints();
    ASSERT_EQ(points.RegisterFilter(&filter), Status::Ok);
    EXPECT_EQ(points.RegisterFilter(&filter), Status::DuplicateKey);
    ASSERT_EQ(points.AddMonitor(&monitor), Status::Ok);

    Push(CursorMove{{4.4, 0.2, 0}, {}, Point3d(4, 0, 0), 0});
    Type(L"2.6,7.2");
    auto answer = PromptPoint(PromptOptions{L"Point: "});
    ASSERT_EQ(answer.status, Status::Normal);
    EXPECT_TRUE(testing::SamePoint(answer.value, {3, 7, 0}));

    ASSERT_EQ(filter.seen.size(), 2u);
    const InputPoint& move = filter.seen[0];
    EXPECT_EQ(move.history, 0x80u);  // snapped
    EXPECT_TRUE(testing::SamePoint(move.raw, {4.4, 0.2, 0}));
    EXPECT_TRUE(testing::SamePoint(move.osnapped, {4, 0, 0}));
    EXPECT_EQ(move.underCursor.size(), 1u);
    const InputPoint& typed = filter.seen[1];
    EXPECT_EQ(typed.history, 0x80000u);
    EXPECT_EQ(typed.typedText, L"2.6,7.2");
    EXPECT_EQ(points.LastTooltip(), L"0 under cursor at 3,7");

    EXPECT_EQ(points.RevokeFilter(&filter), Status::Ok);
    EXPECT_EQ(points.RevokeFilter(&filter), Status::KeyNotFound);
    EXPECT_EQ(points.RemoveMonitor(&monitor), Status::Ok);
    EXPECT_EQ(points.RemoveMonitor(&monitor), Status::KeyNotFound);
}

TEST_F(InputPointsTest, ComputedHistoryBitsMarkTheComputedFlag)
{
    struct Case {
        unsigned history;
        bool computed;
    };
    for (const Case& c :
         {Case{0, false}, Case{0x400, true}, Case{0x4000, true}, Case{0x80, false}}) {
        SCOPED_TRACE(c.history);
        const InputPoint p = DescribeCursorMove(CursorMove{{1, 1, 0}, {}, std::nullopt, c.history});
        EXPECT_EQ(p.computed, c.computed);
        EXPECT_EQ(p.history, c.history);
    }
}

}  // namespace
}  // namespace host
