// The cable-rack free connection elbow: the side view's arms, arcs and the pieces of no length
// where the outline passes a radial line, the square bend's exact values, the half-angle tangent
// for other angles, the mirror, the end views turned to the plan's direction, the plans, the
// slots that have no effect, and the refusal of bend angles outside (0, 180).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

class RackFreeElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// W 300, H 100 (e = 50, g = 60), the width and height again, the bend angle.
std::array<double, 5> FreeElbowRecord(double angleDeg)
{
    return {300, 100, 300, 100, angleDeg};
}

TEST_F(RackFreeElbowTest, ASquareBendMeetsExactlyWithAHorizontalEndLine)
{
    const auto r = FreeElbowRecord(90);
    dt::GeneratedList g(&LJDF30, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // f = g = 60 exactly: K (-60, -60); the second arm straight down to y = -70.
    const auto n1 = dt::GroupPieces(g.list, L"N1", 1);
    ASSERT_EQ(n1.size(), 4u);
    EXPECT_NEAR(n1[0].v[0], -70.0, 1e-9);
    EXPECT_NEAR(n1[0].v[3], -60.0, 1e-9);
    dt::ExpectArc(n1[2], -60, -60, 110, 90, -90);
    dt::ExpectLinePieces(g.list, L"N1", 1,
                         LineRows{{-70, 50, -60, 50}, {-60, 50, -60, 50}, {50, -60, 50, -70}});
    dt::ExpectLinePieces(g.list, L"N2", 1,
                         LineRows{{-70, -50, -60, -50}, {-60, -50, -60, -50}, {-50, -60, -50, -70}});
    dt::ExpectArc(dt::GroupPieces(g.list, L"N2", 1)[2], -60, -60, 10, 90, -90);
    // The closed outline: its end line across the second arm is horizontal.
    const auto n3 = dt::GroupPieces(g.list, L"N3", 2);
    ASSERT_EQ(n3.size(), 10u);
    dt::ExpectLinePieces(g.list, L"N3", 2,
                         LineRows{{-70, 50, -60, 50},
                                {-60, 50, -60, 50},
                                {50, -60, 50, -70},
                                {50, -70, -50, -70},
                                {-50, -70, -50, -60},
                                {-50, -60, -50, -60},
                                {-60, -50, -70, -50},
                                {-70, -50, -70, 50}});
    dt::ExpectArc(n3[2], -60, -60, 110, 90, -90);
    dt::ExpectArc(n3[7], -60, -60, 10, 0, 90);
    // The tangent is not evaluated at 90 degrees: the end centre is exact.
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (std::array<double, 2>{-70, 0}));
    EXPECT_EQ(points[1], (std::array<double, 2>{0, -70}));
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 0);
    }
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(RackFreeElbowTest, OtherAnglesSetTheArcStartByTheHalfAngleTangent)
{
    const double pi = std::numbers::pi;
    for (double angle : {45.0, 10.0, 80.0}) {
        SCOPED_TRACE(angle);
        const auto r = FreeElbowRecord(angle);
        dt::GeneratedList g(&LJDF30, 1, r.data());
        ASSERT_EQ(g.status, 0);
        const double f = 60 * std::tan(angle / 2 * pi / 180);
        if (angle == 45.0) {
            EXPECT_NEAR(f, 24.853, 5e-4);
        }
        const auto n1 = dt::GroupPieces(g.list, L"N1", 1);
        ASSERT_EQ(n1.size(), 4u);
        EXPECT_NEAR(n1[0].v[0], -f - 10, 1e-9);
        EXPECT_NEAR(n1[0].v[3], -f, 1e-9);
        dt::ExpectArc(n1[2], -f, -60, 110, 90, -angle);
        // The second arm's end centre: K + g p + 10 t.
        const double s = std::sin(angle * pi / 180);
        const double c = std::cos(angle * pi / 180);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0][0], -f - 10, 1e-9);
        EXPECT_NEAR(points[1][0], -f + 60 * s + 10 * c, 1e-9);
        EXPECT_NEAR(points[1][1], -60 + 60 * c - 10 * s, 1e-9);
        EXPECT_EQ(dt::KinksAtArcs(g.list), "");
        EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    }
}

TEST_F(RackFreeElbowTest, TheSecondSideViewMirrorsTheFirstInTheXAxis)
{
    const auto r = FreeElbowRecord(45);
    dt::GeneratedList one(&LJDF30, 1, r.data());
    dt::GeneratedList two(&LJDF30, 2, r.data());
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
    const auto a = dt::ConnectionPoints(one.list);
    const auto b = dt::ConnectionPoints(two.list);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[1][0], a[1][0], 1e-12);
    EXPECT_NEAR(b[1][1], -a[1][1], 1e-12);
}

TEST_F(RackFreeElbowTest, EndViewsAreTurnedAQuarterAndPlansRunToTheSecondArmsOuterCorner)
{
    const auto r =
        FreeElbowRecord(90);  // E2i.y = E2o.y = E2.y = -70, E2o.x = 50, E2.x = 0; c = 150
    struct Case {
        std::uint32_t type;
        LineRows n1;  // meaning 1
        LineRows n5;
        std::array<double, 4> points;
    };
    const Case cases[] = {
        // Type 3: (x, y) -> (y, -x); its edge marks at the second arm's outer end.
        {3, {{50, 150, -70, 150}}, {{-70, 150, -70, 130}}, {0, 0, -70, 0}},
        // Type 4: (x, y) -> (-y, x); its marks at the first arm's lower face.
        {4, {{-50, -150, 70, -150}}, {{50, -150, 50, -130}}, {0, 0, 70, 0}},
        {5, {{-70, 150, 50, 150}}, {}, {-70, 0, 0, 0}},
        {6, {{70, 150, -50, 150}}, {}, {70, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LJDF30, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"N1", 1, c.n1);
        if (c.type <= 4)
            dt::ExpectLinePieces(g.list, L"N5", 1, c.n5);
        else
            EXPECT_EQ(dt::GroupPieces(g.list, L"N5", 2).size(), 4u);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(points[static_cast<std::size_t>(k)][0], c.points[2 * k], 1e-9);
            EXPECT_NEAR(points[static_cast<std::size_t>(k)][1], c.points[2 * k + 1], 1e-9);
        }
    }
}

TEST_F(RackFreeElbowTest, TheRepeatedWidthAndHeightHaveNoEffect)
{
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const auto r = FreeElbowRecord(30);
        const double other[] = {300, 100, 0, -5e9, 30};
        dt::GeneratedList a(&LJDF30, type, r.data());
        dt::GeneratedList b(&LJDF30, type, other);
        ASSERT_EQ(a.status, 0);
        EXPECT_EQ(dt::ListDifferences(a.list, b.list), "");
    }
}

TEST_F(RackFreeElbowTest, BendAnglesOutsideTheOpenHalfTurnAndBadSizesAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::array<double, 5> record;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"no bend", FreeElbowRecord(0), 1},
        {"a half turn", FreeElbowRecord(180), 1},
        {"a half turn in plan", FreeElbowRecord(180), 5},
        {"past a half turn", FreeElbowRecord(200), 3},
        {"a negative bend", FreeElbowRecord(-30), 1},
        {"no angle", FreeElbowRecord(nan), 1},
        {"no width", {0, 100, 0, 0, 90}, 5},
        {"a negative height", {300, -100, 0, 0, 90}, 1},
        {"a height past the limit", {300, 100000.5, 0, 0, 90}, 1},
        {"an unknown type", FreeElbowRecord(90), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
        KXSetDrawStyle(L"D", L"W");
        EXPECT_EQ(LJDF30(c.type, c.record.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
        // A refusal leaves the caller's style.
        EXPECT_EQ(ductform::State().lineType, 1);
    }
    // Anywhere inside the half turn every view still draws, past 90 degrees along the outline
    // rule's crossings: visible and hiding pieces and the two connection points.
    for (double angle : {1e-6, 91.0, 120.0, 150.0, 179.9}) {
        const auto r = FreeElbowRecord(angle);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(std::to_string(angle) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJDF30, type, r.data());
            ASSERT_EQ(g.status, 0);
            EXPECT_FALSE(dt::NodesWithMeaning(g.list, 1).empty());
            EXPECT_FALSE(dt::NodesWithMeaning(g.list, 2).empty());
            EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 2u);
        }
    }
}

}  // namespace
