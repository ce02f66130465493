// The boundary of the union of outlines: where three outlines share an edge, where edges overlap
// along one line, at T-junctions and shared corners, an outline inside another, the short edge
// between two arcs, and the cases that have no single loop.
#include "ductform/gen/tee/detail/union_boundary.h"
#include "ductform/tests/reference_geometry.h"

#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/test_outlines.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {
namespace union_boundary_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
namespace tee = ductform::gen::tee;

using Corners = std::vector<std::pair<double, double>>;

KXEntity ArcItem(double cx, double cy, double r, double startDeg, double sweepDeg)
{
    return dt::Item(ductform::kKindArc, {cx, cy, 0, r, startDeg, sweepDeg});
}

// A plate standing x = 0 .. 20 with a quarter-round corner of radius 10 below its right edge.
dt::List RoundedPlate()
{
    return dt::List{dt::LineItem(-20, 10, 0, 10), dt::LineItem(0, 10, 0, 0),
                    ArcItem(-10, 0, 10, 0, -90), dt::LineItem(-10, -10, -20, -10),
                    dt::LineItem(-20, -10, -20, 10)};
}

// A plate right of x = 0 whose left edge runs 1 below the rounded plate's corner before its own
// small rounded corner: the union's boundary has a step of 1 between the two arcs.
dt::List SteppedPlate()
{
    return dt::List{dt::LineItem(0, 10, 0, -1), ArcItem(2, -1, 2, 180, 90),
                    dt::LineItem(2, -3, 20, -3), dt::LineItem(20, -3, 20, 10),
                    dt::LineItem(20, 10, 0, 10)};
}

// Expects the boundary to close into a ring that differs from the union of the rings by at most
// the fraction of its area.
void ExpectUnionOf(const KXGroup* boundary, std::span<const dt::ViewRing> rings, double fraction)
{
    const dt::ViewRegion region = dt::UnionOf(rings);
    ASSERT_EQ(region.size(), 1u);
    const dt::ViewRing loop = dt::RingOfOutline(boundary);
    ASSERT_GE(loop.size(), 4u) << "the boundary does not close";
    dt::ViewRegion difference;
    rg::SymDifference(region, loop, difference);
    EXPECT_LE(rg::Area(difference), fraction * rg::Area(region));
}

struct Case {
    const char* what;
    std::vector<Corners> polygons;  // outlines of lines only
    int pieces;                     // of the boundary; 0 when there is none
};

TEST(UnionBoundary, IsTheUnionsOutlineWhereOutlinesShareEdgesAndCorners)
{
    const Case cases[] = {
        {"an end between two branches, all three on one edge",
         {{{-5, -10}, {0, -10}, {0, 10}, {-5, 10}},
          {{0, -10}, {20, -14}, {20, 12}, {0, 10}},
          {{0, -10}, {15, -10}, {15, 10}, {0, 10}}},
         // The end's three outer sides, the first branch's other three.
         6},
        {"edges overlapping along one line, a third outline below both",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
          {{5, 0}, {15, 0}, {15, 10}, {5, 10}},
          {{2, -5}, {12, -5}, {12, 0}, {2, 0}}},
         // The first's left side; the top cut at 5 and 10 (of the two copies of 5-10 the
         // first's); the second's right side; along y = 0 only 0-2 and 12-15 (the rest has the
         // third below it); the third's three outer sides.
         10},
        {"a T-junction",
         {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{5, 10}, {10, 10}, {10, 20}, {5, 20}}},
         // The first's top cut at 5 and 10 (the middle inside), its other three sides, the
         // second's three sides above.
         8},
        {"an outline inside another, sharing three edges",
         {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{5, 0}, {20, 0}, {20, 10}, {5, 10}}},
         // The top and bottom each cut at 5; the shared right side once.
         6},
        {"two outlines side by side on one whole side",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}},
         6},
        {"outlines apart",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}},
         0},
    };
    for (const int factor : {1, 2}) {
        dt::StateScope scope(factor, 0);
        const double unit = factor == 2 ? 10.0 : 1.0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " factor " + std::to_string(unit));
            std::vector<dt::List> lists;
            std::vector<dt::ViewRing> rings;
            for (const Corners& polygon : c.polygons) {
                Corners scaled;
                for (const auto& [x, y] : polygon)
                    scaled.push_back({x * unit, y * unit});
                lists.push_back(dt::Polygon(scaled));
                rings.push_back(dt::RingOfOutline(lists.back().group()));
            }
            std::vector<const KXGroup*> outlines;
            for (const dt::List& list : lists)
                outlines.push_back(list.group());
            ductform::gen::GroupPool groups;
            const KXGroup* boundary = tee::UnionBoundary(outlines, groups);
            if (c.pieces == 0) {
                EXPECT_EQ(boundary, nullptr);
                continue;
            }
            ASSERT_NE(boundary, nullptr);
            EXPECT_EQ(dt::Nodes(boundary).size(), static_cast<std::size_t>(c.pieces));
            ExpectUnionOf(boundary, rings, 1e-9);
        }
    }
}

TEST(UnionBoundary, KeepsTheShortStepBetweenTwoArcsAndTheArcsThemselves)
{
    dt::StateScope scope;
    const dt::List rounded = RoundedPlate();
    const dt::List stepped = SteppedPlate();
    const KXGroup* outlines[] = {rounded.group(), stepped.group()};
    ductform::gen::GroupPool groups;
    const KXGroup* boundary = tee::UnionBoundary(outlines, groups);
    ASSERT_NE(boundary, nullptr);
    // The shared edge x = 0 from 10 down to 0 lies inside; the step from 0 to -1 stands, the
    // sliver left of it between the big arc and the line being outside both plates.
    int steps = 0;
    int arcs = 0;
    for (const dt::NodeView& n : dt::Nodes(boundary)) {
        if (n.kind == ductform::kKindArc) {
            ++arcs;
            continue;
        }
        ASSERT_EQ(n.kind, ductform::kKindLine);
        const bool onShared = std::fabs(n.v[0]) < 1e-12 && std::fabs(n.v[3]) < 1e-12;
        if (onShared) {
            EXPECT_NEAR(std::fmin(n.v[1], n.v[4]), -1.0, 1e-12);
            EXPECT_NEAR(std::fmax(n.v[1], n.v[4]), 0.0, 1e-12);
            ++steps;
        }
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(arcs, 2);
    const dt::ViewRing rings[] = {dt::RingOfOutline(rounded.group()),
                                  dt::RingOfOutline(stepped.group())};
    ExpectUnionOf(boundary, rings, 1e-4);
}

TEST(UnionBoundary, LeavesTheRimOfAHoleToTheOuterLoop)
{
    dt::StateScope scope;
    // Four bars round an empty square 10 wide; the bar that reaches farthest left comes last.
    const dt::List bars[] = {dt::Polygon({{10, 0}, {30, 0}, {30, 10}, {10, 10}}),
                             dt::Polygon({{20, 10}, {30, 10}, {30, 30}, {20, 30}}),
                             dt::Polygon({{10, 20}, {20, 20}, {20, 30}, {10, 30}}),
                             dt::Polygon({{0, 0}, {10, 0}, {10, 30}, {0, 30}})};
    std::vector<const KXGroup*> outlines;
    for (const dt::List& bar : bars)
        outlines.push_back(bar.group());
    ductform::gen::GroupPool groups;
    const KXGroup* boundary = tee::UnionBoundary(outlines, groups);
    ASSERT_NE(boundary, nullptr);
    // The outer square's sides as the bars make them: two along the bottom, two up the right,
    // three along the top, one down the left.
    EXPECT_EQ(dt::Nodes(boundary).size(), 8u);
    const dt::ViewRing loop = dt::RingOfOutline(boundary);
    ASSERT_GE(loop.size(), 4u) << "the boundary does not close";
    EXPECT_NEAR(rg::Area(loop), 900.0, 1e-9);
}

TEST(UnionBoundary, AMissingOutlineOrAValueThatIsNoNumberGivesNone)
{
    dt::StateScope scope;
    const dt::List square = dt::Square();
    ductform::gen::GroupPool groups;
    const KXGroup* withMissing[] = {square.group(), nullptr};
    EXPECT_EQ(tee::UnionBoundary(withMissing, groups), nullptr);
    const dt::List broken = dt::Polygon(
        {{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {10, 10}, {0, 10}});
    const KXGroup* withBroken[] = {square.group(), broken.group()};
    EXPECT_EQ(tee::UnionBoundary(withBroken, groups), nullptr);
    // One outline alone is its own boundary.
    const KXGroup* alone[] = {square.group()};
    const KXGroup* boundary = tee::UnionBoundary(alone, groups);
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(dt::Nodes(boundary).size(), 4u);
}

}  // namespace union_boundary_test
}  // namespace
