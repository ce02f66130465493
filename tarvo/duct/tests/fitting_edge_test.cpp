// The stub between a fitting and its end piece: made and updated in both drawing modes, with the
// end it hands back and what happens to the entity in the line output.
#include "tarvo/duct/preview/fitting_edge.h"

#include "placement_fixture.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The tests draw a run from kStart and check the end handed back against length and angle. Angles
// are in degrees, counterclockwise from east, so 90 runs north and 180 west. Calls passing
// unique_ptr outputs make new entities, while calls passing raw pointers update entities that the
// test goes on owning.
class FittingEdge : public PlacementTest {};

// Kept off the origin so that drawing coordinates and block coordinates differ: a piece is placed
// at this point, while the lines in its definition count from zero.
const Point3d kStart(100, 200, 0);

TEST_F(FittingEdge, SingleLineMakesAStraightPieceFromTheStart)
{
    std::unique_ptr<host::Entity> piece, line;
    double endX = 0, endY = 0;
    Point3d startOut, endOut, endPoint;
    // The second number after the outputs is the drawing mode, 0 for single-line and 1 for
    // double-line. A length of 300 at 90 degrees from (100, 200) ends at (100, 200 + 300) = (100,
    // 500), and endX/endY, endOut and endPoint must all agree on it.
    EXPECT_EQ(DuctCore_DrawFittingEdge(piece, line, 1, 0, endX, endY, 300.0, 90.0, kStart, startOut,
                                       endOut, kStart, endPoint, 0),
              0);
    EXPECT_NEAR(endX, 100.0, 1e-9);
    EXPECT_NEAR(endY, 500.0, 1e-9);
    EXPECT_TRUE(Near(startOut, kStart));
    EXPECT_TRUE(Near(endOut, Point3d(100, 500, 0)));
    EXPECT_TRUE(Near(endPoint, Point3d(100, 500, 0)));
    const auto* reference = dynamic_cast<const host::BlockReference*>(piece.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(IsCounterName(NameOf(*reference), L"RT"));
    EXPECT_TRUE(Near(reference->Position(), kStart));
    const auto drawn = DefinitionOf(*reference);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 300));
    // In single-line mode the block reference is the whole result, so a caller must expect an
    // empty line output.
    EXPECT_FALSE(line);
}

TEST_F(FittingEdge, DoubleLineMakesAPieceBlockAndTheLine)
{
    // The diameter is no argument of the call but engine state, so it has to be set first. 300
    // puts the two outlines 150 to either side of the axis.
    duct::DuctEngine().hopperSizes[0] = 300.0;  // the current diameter
    std::unique_ptr<host::Entity> piece, line;
    double endX = 0, endY = 0;
    Point3d startOut, endOut, endPoint;
    // A length of 250 at 180 degrees from x = 100 ends at 100 - 250 = -150, with y unchanged.
    EXPECT_EQ(DuctCore_DrawFittingEdge(piece, line, 0, 1, endX, endY, 250.0, 180.0, kStart,
                                       startOut, endOut, kStart, endPoint, 3),
              0);
    const auto* reference = dynamic_cast<const host::BlockReference*>(piece.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(IsCounterName(NameOf(*reference), L"RTM"));
    const auto* made = dynamic_cast<const host::Line*>(line.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Near(made->Start(), kStart));
    EXPECT_TRUE(Near(made->End(), Point3d(-150, 200, 0)));
    EXPECT_TRUE(Near(endPoint, Point3d(-150, 200, 0)));
    // The stub is drawn as a round piece of the current diameter, westwards from the start.
    EXPECT_TRUE(Near(reference->Position(), kStart));
    const auto drawn = DefinitionOf(*reference);
    EXPECT_TRUE(HasLine(drawn, 0, 150, -250, 150));
    EXPECT_TRUE(HasLine(drawn, 0, -150, -250, -150));
    const auto centre = OnLayer(KXCENTERLINE_LAYER);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_TRUE(Joins(centre[0], 0, 0, -250, 0));
    EXPECT_EQ(OnLayer(KXHIDE_LAYER).size(), 4u);
}

TEST_F(FittingEdge, UpdatingStretchesThePieceAndMovesTheLine)
{
    // Single-line: the straight piece made for one run is stretched to the new one.
    std::unique_ptr<host::BlockReference> made;
    // The piece starts at the origin with length 50, so both its position and its drawn line have
    // to change for the checks to pass.
    ASSERT_EQ(DuctCore_MakeStraightPiece(made, Point3d(), Point3d(50, 0, 0)), 0);
    host::Entity* noLine = nullptr;
    double endX = 0, endY = 0;
    Point3d startOut, endOut, endPoint;
    // made.get() picks the updating form; made keeps ownership and is used again below.
    EXPECT_EQ(DuctCore_DrawFittingEdge(made.get(), noLine, 1, 0, endX, endY, 400.0, 0.0, kStart,
                                       startOut, endOut, kStart, endPoint, 0),
              0);
    EXPECT_TRUE(Near(made->Position(), kStart));
    EXPECT_TRUE(HasLine(DefinitionOf(*made), 0, 0, 400, 0));

    // Double-line: the line is moved and the output cleared; the entity stays the caller's.
    host::Line existing(Point3d(), Point3d(1, 1, 0));
    // The line lives on the stack, so the call may reshape it and reset the pointer but must not
    // delete it.
    host::Entity* line = &existing;
    EXPECT_EQ(DuctCore_DrawFittingEdge(made.get(), line, 1, 1, endX, endY, 400.0, 0.0, kStart,
                                       startOut, endOut, kStart, endPoint, 0),
              0);
    EXPECT_EQ(line, nullptr);
    EXPECT_TRUE(Near(existing.Start(), kStart));
    EXPECT_TRUE(Near(existing.End(), Point3d(500, 200, 0)));
}

TEST_F(FittingEdge, UpdatingLeavesAnEntityThatIsNoLineAndStillClearsTheOutput)
{
    host::Circle circle(Point3d(7, 8, 0), host::Vector3d(0, 0, 1), 5.0);
    host::Entity* line = &circle;
    double endX = 0, endY = 0;
    Point3d startOut, endOut, endPoint;
    // A null piece is accepted too: the call still returns 0 and works out the end, 100 + 10 =
    // 110.
    EXPECT_EQ(DuctCore_DrawFittingEdge(nullptr, line, 1, 1, endX, endY, 10.0, 0.0, kStart, startOut,
                                       endOut, kStart, endPoint, 0),
              0);
    // The pointer is cleared whether or not anything was moved, so it can't tell a caller if the
    // update took place.
    EXPECT_EQ(line, nullptr);
    EXPECT_TRUE(Near(circle.Center(), Point3d(7, 8, 0)));
    EXPECT_DOUBLE_EQ(circle.Radius(), 5.0);
    EXPECT_TRUE(Near(endPoint, Point3d(110, 200, 0)));
}

}  // namespace
}  // namespace tarvo::testing
