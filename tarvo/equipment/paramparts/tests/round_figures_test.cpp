// The round figures of the kit: which ellipses can be made, crossings and the pick among them,
// heads, caps and flange pairs, and the emitted hatch of a loop with an elliptical edge.
#include "partgeom/kit/round_figures.h"

#include "golden_sketch.h"
#include "partgeom/kit/emit_sketch.h"
#include "partgeom/kit/sketch.h"

#include "host/db/color.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::paramparts::testing::round_figures {
namespace {

namespace kit = partgeom::kit;
using host::Point2d;

// Three functions have to agree on each case: the test for an ellipse, the one that adds it and
// the one that cuts it. Equal radii, a circle, are the limit still accepted; 25 by 50 has a ratio
// of 2 and is refused, as are zero and negative radii.
TEST(RoundFigures, AnEllipseIsMadeOnlyFromAPositiveMajorRadiusAndARatioUpToOne)
{
    const struct {
        double major, minor;
        bool made;
    } cases[] = {{50, 25, true},    {50, 50, true},   {0, 0, false},  {50, 0, false},
                 {-50, -25, false}, {50, -25, false}, {25, 50, false}};
    for (const auto& c : cases) {
        const kit::EllipseShape ellipse{{0, 0}, c.major, c.minor, 0, 0, 0};
        EXPECT_EQ(kit::EllipseCanBeMade(ellipse), c.made) << c.major << " " << c.minor;
        kit::Sketch sketch;
        EXPECT_EQ(kit::AddEllipse(sketch, ellipse), c.made);
        // A refused ellipse must leave the sketch untouched, not just return false.
        EXPECT_EQ(sketch.Size(), c.made ? 1u : 0u);
        // No value means that the ellipse cannot be made. An ellipse the segment merely misses
        // gives a value holding an empty list, so callers can tell the two apart.
        EXPECT_EQ(kit::EllipseCrossings(ellipse, {0, -100}, {0, 100}).has_value(), c.made);
    }
}

TEST(RoundFigures, CrossingsArePickedBeyondTheirLimit)
{
    const kit::EllipseShape wheel{{0, 100}, 75, 37.5, 0, 0, 0};
    const auto crossings = kit::EllipseCrossings(wheel, {25, 0}, {25, 200});
    ASSERT_TRUE(crossings);
    ASSERT_EQ(crossings->size(), 2u);
    // At x = 25 on a major radius of 75, (25 / 75) squared is 1/9, so the crossings lie 37.5 *
    // sqrt(8/9), about 35.36, above and below the centre: at y = 135.36 and 64.64.
    const double rise = 37.5 * std::sqrt(1 - 1.0 / 9);
    const auto above = kit::PickCrossing(crossings, kit::Pick::GreatestY, 100);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->y, 100 + rise, 1e-9);
    const auto below = kit::PickCrossing(crossings, kit::Pick::LeastY, 100);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->y, 100 - rise, 1e-9);
    // Both crossings lie below the limit of 200, so nothing is picked. The limit comes first, and
    // the greatest y is sought only among what lies beyond it.
    EXPECT_FALSE(kit::PickCrossing(crossings, kit::Pick::GreatestY, 200));
    EXPECT_FALSE(kit::PickCrossing(std::nullopt, kit::Pick::LeastX, 0));
    // A segment that stops short of the ellipse finds nothing.
    EXPECT_TRUE(kit::EllipseCrossings(wheel, {25, 0}, {25, 50})->empty());
    EXPECT_TRUE(kit::CircleCrossings({0, 0}, 0, {0, 0}, {10, 0}, true).empty());
    // The segment from (30, 0) to (30, 1) lies wholly inside the circle, which x = 30 cuts at y =
    // 40 and -40. With true as the last argument both are found, so the segment counts as an
    // endless line.
    EXPECT_EQ(kit::CircleCrossings({0, 0}, 50, {30, 0}, {30, 1}, true).size(), 2u);
}

TEST(RoundFigures, HeadsCapsAndFlangePairsAsTheBodiesNeedThem)
{
    kit::Sketch sketch;
    // Position 100, thickness 15 and diameter 200 give a rectangle from x = 85 to 115 and y = -100
    // to 100, with the joint line at x = 100.
    kit::AddFlangePairAlongX(sketch, {100, 15, 200});
    // The last argument reverses the joint line only: it runs from y = 100 down to -100, and the
    // rectangle is unchanged.
    kit::AddFlangePairAlongX(sketch, {100, 15, 200}, true);
    kit::AddFlangePairAlongY(sketch, {480, 25, 200});
    // The side at x = -255 stays open between y = -40 and 40, half of 80 each way, and the outline
    // goes on the hidden layer.
    kit::AddBlindPairOutline(sketch, {-270, 15, 200}, 80);
    // A cap's outermost point sits at the given x, so its centre moves inward by a quarter of the
    // diameter: -2500 + 60.5 / 4 = -2484.875, and 1300 - 318.5 / 4 = 1220.375. The sign picks the
    // half of the ellipse: 0 to pi for -1, pi to 0 for 1.
    for (const kit::EllipseShape& e :
         {kit::NozzleCap(-2500, 0, 60.5, -1), kit::NozzleCap(1300, 0, 318.5, 1),
          kit::HeadEllipse({0, 250}, 100, 0, 0, kit::kHalfTurn)})
        kit::AddEllipse(sketch, e);
    GoldenCase golden;
    golden.elements = {
        "line - CONTINUOUS 85 100 85 -100",
        "line - CONTINUOUS 85 -100 115 -100",
        "line - CONTINUOUS 115 -100 115 100",
        "line - CONTINUOUS 115 100 85 100",
        "line - CONTINUOUS 100 -100 100 100",
        "line - CONTINUOUS 85 100 85 -100",
        "line - CONTINUOUS 85 -100 115 -100",
        "line - CONTINUOUS 115 -100 115 100",
        "line - CONTINUOUS 115 100 85 100",
        "line - CONTINUOUS 100 100 100 -100",
        "line - CONTINUOUS -100 505 -100 455",
        "line - CONTINUOUS -100 455 100 455",
        "line - CONTINUOUS 100 455 100 505",
        "line - CONTINUOUS 100 505 -100 505",
        "line - CONTINUOUS -100 480 100 480",
        "line _KX_HIDE CONTINUOUS -255 -40 -255 -100",
        "line _KX_HIDE CONTINUOUS -255 -100 -285 -100",
        "line _KX_HIDE CONTINUOUS -285 -100 -285 100",
        "line _KX_HIDE CONTINUOUS -285 100 -255 100",
        "line _KX_HIDE CONTINUOUS -255 100 -255 40",
        "ellipse - CONTINUOUS -2484.875,0 30.25 15.125 90 0 3.14159265358979",
        "ellipse - CONTINUOUS 1220.375,0 159.25 79.625 90 3.14159265358979 0",
        "ellipse - CONTINUOUS 0,250 50 25 0 0 3.14159265357989",
    };
    ExpectSketch(golden, sketch);
}

TEST(RoundFigures, AHatchLoopOfALineChainAndAnEllipticalArcIsEmittedAsEdges)
{
    kit::HatchShape shape{{}, {}, L"ANSI31", 10};
    // The edges form a closed chain, each starting where the last one ended. The arc runs from pi,
    // at (0, -100), to 0, at (0, 100), and the three lines lead back over x = -20 to (0, -100).
    shape.edges = {kit::EllipseShape{{0, 0}, 100, 50, 90, host::kPi, 0},
                   kit::LineShape{{0, 100}, {-20, 100}}, kit::LineShape{{-20, 100}, {-20, -100}},
                   kit::LineShape{{-20, -100}, {0, -100}}};
    kit::Element element{shape, kit::Role::Visible, {}, {}};
    element.lineWeight = static_cast<int>(host::LineWeight::ByBlock);
    const auto entity = kit::MakeEntity(element);
    const auto* hatch = host::Cast<host::Hatch>(entity.get());
    ASSERT_NE(hatch, nullptr);
    ASSERT_EQ(hatch->NumLoops(), 1);
    const auto loop = hatch->LoopAt(0);
    ASSERT_TRUE(loop);
    // The number of edges is asserted before edges 0 and 3 are read, as a shorter loop would be
    // indexed past its end.
    ASSERT_EQ(loop->edges.size(), 4u);
    EXPECT_EQ(loop->edges[0].kind, host::HatchEdge::Kind::Ellipse);
    // The turn of 90 degrees puts the major axis of length 100 along Y, and the ratio is 50 / 100.
    EXPECT_NEAR(loop->edges[0].majorAxis.y, 100, 1e-9);
    EXPECT_NEAR(loop->edges[0].ratio, 0.5, 1e-12);
    EXPECT_EQ(loop->edges[3].kind, host::HatchEdge::Kind::Line);
    EXPECT_EQ(hatch->GetLineWeight(), host::LineWeight::ByBlock);
}

}  // namespace
}  // namespace tarvo::paramparts::testing::round_figures
