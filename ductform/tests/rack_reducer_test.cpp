// The cable-rack reducer: the plan's steps for a narrowing and a widening rack, centred and
// offset, the rail strip at equal widths, the mirror, the views along the rack with their dashed
// edges, the side view in the caller's style, and the refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

class RackReducerTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// The closed strip from x = -1 to 1 between the two heights, as traced.
LineRows ReducerStrip(double y0, double y1)
{
    return {{-1, y0, 1, y0}, {1, y0, 1, y1}, {1, y1, -1, y1}, {-1, y1, -1, y0}};
}

TEST_F(RackReducerTest, PlanStepsRunFromTheWiderEndsFaceToTheNarrowerEndsRailLine)
{
    struct Case {
        const char* what;
        double w1, w2, offset;
        double yA, yB, yC, yD;
    };
    const Case cases[] = {
        {"narrowing, centred", 400, 300, 0, 200, 130, -130, -200},
        {"widening, offset", 300, 400, 50, 130, 250, -150, -130},
        {"narrowing, flush below", 400, 300, -50, 200, 80, -180, -200},
        {"equal widths: the rail strips", 300, 300, 0, 150, 130, -130, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double r[] = {c.w1, 100, c.w2, 100, c.offset};
        dt::GeneratedList g(&LJDF10, 1, r);
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"n1", 1, ReducerStrip(c.yA, c.yB));
        dt::ExpectLinePieces(g.list, L"n2", 1, ReducerStrip(c.yC, c.yD));
        dt::ExpectLinePieces(g.list, L"ni", 2, ReducerStrip(c.yA, c.yD));
        dt::ExpectTwoConnections(g.list, {-1, 0, 1, c.offset});
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            if (n.meaning != ductform::kMeanConnection) {
                EXPECT_EQ(n.widthClass, 2) << "wide, hiding strip included";
            }
        }
        // The second plan is the first mirrored in the x axis, the offset point with it.
        dt::GeneratedList mirrored(&LJDF10, 2, r);
        ASSERT_EQ(mirrored.status, 0);
        EXPECT_EQ(dt::CompareMapped(g.list, mirrored.list, 1, -1), "");
        dt::ExpectTwoConnections(mirrored.list, {-1, 0, 1, -c.offset});
    }
    // The wide style the plan sets stays after the call.
    EXPECT_EQ(ductform::State().widthClass, 2);
}

TEST_F(RackReducerTest, ViewsAlongTheRackDashTheEdgesTheOtherEndHides)
{
    // W1 400, H1 100 (h 50), W2 300, offset 20: the second end from -130 to 170.
    const double r[] = {400, 100, 300, 100, 20};
    struct Case {
        std::uint32_t type;
        double sx;              // 1, or -1 for the mirrored view
        const wchar_t* dashed;  // the group drawn "D"/"N"
        const wchar_t* wide;    // the other, "R"/"W"
    };
    const Case cases[] = {{3, 1, L"n5", L"n4"}, {4, -1, L"n4", L"n5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        KXSetDrawStyle(L"DOT", L"IN");
        dt::GeneratedList g(&LJDF10, c.type, r);
        ASSERT_EQ(g.status, 0);
        const double s = c.sx;
        dt::ExpectLinePieces(g.list, L"n1", 1,
                             {{-200 * s, -50, -110 * s, -50},
                              {-110 * s, -50, -110 * s, 50},
                              {-110 * s, 50, -200 * s, 50},
                              {-200 * s, 50, -200 * s, -50}});
        dt::ExpectLinePieces(g.list, L"n3", 1,
                             {{-110 * s, -30, 150 * s, -30}, {-110 * s, -40, 150 * s, -40}});
        dt::ExpectLinePieces(g.list, L"n4", 1,
                             {{-130 * s, 50, -130 * s, -50}, {170 * s, 50, 170 * s, -50}});
        dt::ExpectLinePieces(g.list, L"n5", 1,
                             {{-180 * s, 50, -180 * s, -50}, {180 * s, 50, 180 * s, -50}});
        dt::ExpectLinePieces(g.list, L"n1", 2,
                             {{-200 * s, -50, 200 * s, -50},
                              {200 * s, -50, 200 * s, 50},
                              {200 * s, 50, -200 * s, 50},
                              {-200 * s, 50, -200 * s, -50}});
        dt::ExpectTwoConnections(g.list, {0, 0, 20 * s, 0});
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            if (n.meaning == ductform::kMeanConnection)
                continue;
            const std::wstring group = n.name.substr(0, 2);
            const bool dashed = n.meaning == 1 && group == c.dashed;
            EXPECT_EQ(n.lineType, dashed ? 1 : 0) << std::string(group.begin(), group.end());
            EXPECT_EQ(n.widthClass, dashed ? 1 : n.meaning == 1 ? 2 : 0);
        }
        // The meaning-1 list keeps the order n1, n2, n3, n4, n5 in both views.
        std::wstring order;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1)) {
            if (order.empty() || order.substr(order.size() - 2) != n.name.substr(0, 2))
                order += n.name.substr(0, 2);
        }
        EXPECT_EQ(order, L"n1n2n3n4n5");
    }
}

TEST_F(RackReducerTest, TheSideViewIsTheStripInTheCallersStyle)
{
    const double r[] = {400, 100, 300, 60, 999};
    struct Case {
        std::uint32_t type;
        const wchar_t* lineType;
        const wchar_t* width;
        std::int64_t expectedLineType;
        std::int32_t expectedWidth;
        std::array<double, 4> points;
    };
    const Case cases[] = {
        {5, L"D", L"N", 1, 1, {-1, 0, 1, 0}},
        {6, L"R", L"W", 0, 2, {1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        KXSetDrawStyle(c.lineType, c.width);
        dt::GeneratedList g(&LJDF10, c.type, r);
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"n1", 1, ReducerStrip(-50, 50));
        dt::ExpectLinePieces(g.list, L"n1", 2, ReducerStrip(-50, 50));
        dt::ExpectTwoConnections(g.list, c.points);
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            EXPECT_EQ(n.lineType, c.expectedLineType);
            EXPECT_EQ(n.widthClass, c.expectedWidth);
        }
        EXPECT_EQ(ductform::State().lineType, c.expectedLineType);
    }
}

TEST_F(RackReducerTest, SizesNotPositiveOrPastTheLimitAndUnknownTypesClearThePointer)
{
    struct Case {
        const char* what;
        std::array<double, 5> record;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"no first width", {0, 100, 300, 100, 0}, 1},
        {"a negative second height", {400, 100, 300, -1, 0}, 5},
        {"a second width past the limit", {400, 100, 100000.5, 100, 0}, 3},
        {"an unknown type", {400, 100, 300, 100, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
        KXSetDrawStyle(L"D", L"N");
        EXPECT_EQ(LJDF10(c.type, c.record.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(ductform::State().lineType, 1) << "no style is set on entry";
    }
    // The offset is taken as given: one past the widths draws crossing steps.
    const double far[] = {400, 100, 300, 100, 1000};
    dt::GeneratedList g(&LJDF10, 1, far);
    EXPECT_EQ(g.status, 0);
}

}  // namespace
