// A route piece broken inside given quadrilaterals: one gap per four points, the rest of the list
// left out, nothing for a list too short.
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"

#include "tarvo/app/tests/hide_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

class HideUnderQuadsTest : public HideDrawingTest {};

TEST_F(HideUnderQuadsTest, EachQuadrilateralBreaksThePieceInsideIt)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    // Two areas around x 200-300 and 600-700, corners in either turning sense; two points more
    // that make no area.
    std::vector<host::Point3d> quads{{200, -50, 0}, {300, -50, 0}, {300, 50, 0}, {200, 50, 0},
                                     {600, 50, 0},  {700, 50, 0},  {700, -50, 0}, {600, -50, 0},
                                     {800, -50, 0}, {900, -50, 0}};
    EXPECT_EQ(HideUnderQuads(piece, quads), 0);
    EXPECT_TRUE(quads.empty());
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 200}, {300, 600}, {700, 1000}});
}

TEST_F(HideUnderQuadsTest, FewerThanFourPointsLeaveThePieceWhole)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    std::vector<host::Point3d> quads{{200, -50, 0}, {300, -50, 0}, {300, 50, 0}};
    EXPECT_EQ(HideUnderQuads(piece, quads), -1);
    EXPECT_TRUE(quads.empty());
    EXPECT_FALSE(IsCut(piece));
    ExpectRanges(On(Lines(piece), L"PIPE"), {{0, 1000}});
}

}  // namespace
}  // namespace tarvo::testing
