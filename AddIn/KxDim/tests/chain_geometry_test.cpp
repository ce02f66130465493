// The chain's geometry on items built in code: the order along the side, the piece and gap
// dimensions, the points of a rectangular piece, the side the cursor is on, hidden dimensions
// and the extension-line origins moved against the measured objects.
#include "AddIn/KxDim/chain/chain_geometry.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kxdim::ChainDimension;
using kxdim::MeasuredItem;

// Puts a 1 above the low 32 bits, so IdNumber(1) has the bits 0x100000001. Equal numbers give
// equal ids, which the id comparisons in the tests rely on.
host::ObjectId IdNumber(std::uint32_t n)
{
    return host::ObjectId::FromBits((std::uint64_t{1} << 32) | n);
}

// The two points keep the order they are given in, so a piece can be built as drawn from right to
// left. The 0.0 is the place where the rectangular piece further down carries its width of 400.
MeasuredItem Straight(double x0, double y0, double x1, double y1, std::uint32_t id)
{
    return {2, kxdim::kStraightPiece, 2, 0.0, {{x0, y0, 0}, {x1, y1, 0}}, IdNumber(id), {}};
}

// A picked point has a single position and a null object id, unlike the pieces.
MeasuredItem Point(double x, double y)
{
    return {kxdim::kPickedPoint, kxdim::kNoClass, 2, 0.0, {{x, y, 0}}, {}, {}};
}

// Writes each dimension as "(x,y)-(x,y)", with "g" for a gap and a space after each, the last one
// included. Coordinates are cut to whole numbers, not rounded, and z is left out, so the expected
// values in these tests are whole.
std::string Describe(const std::vector<ChainDimension>& chain)
{
    std::string text;
    for (const ChainDimension& d : chain)
        text += "(" + std::to_string(static_cast<int>(d.first.x)) + "," +
                std::to_string(static_cast<int>(d.first.y)) + ")-(" +
                std::to_string(static_cast<int>(d.second.x)) + "," +
                std::to_string(static_cast<int>(d.second.y)) + ")" + (d.gap ? "g" : "") + " ";
    return text;
}

TEST(ChainGeometry, ThreeCollinearPiecesWithGapsGiveThreeLengthsAndTwoGaps)
{
    // Selected out of order and drawn in both directions.
    std::vector<MeasuredItem> items = {Straight(7000, 0, 4000, 0, 3), Straight(0, 0, 3000, 0, 1),
                                       Straight(3500, 0, 3800, 0, 2)};
    // The pieces cover 0-3000, 3500-3800 and 4000-7000, so sorting along the side leaves gaps of
    // 500 and 200 between them: three lengths and two gaps.
    const auto chain = kxdim::BuildChain(items, kxdim::kSideAbove, 0.0);
    EXPECT_EQ(Describe(chain),
              "(0,0)-(3000,0) (3000,0)-(3500,0)g (3500,0)-(3800,0) (3800,0)-(4000,0)g "
              "(4000,0)-(7000,0) ");
    ASSERT_EQ(chain.size(), 5u);
    // A gap carries the ids of the pieces on its two sides, here 1 and 2, while a piece's own
    // length carries its id twice, as chain[4] does with 3.
    EXPECT_EQ(chain[1].firstId, IdNumber(1));
    EXPECT_EQ(chain[1].secondId, IdNumber(2));
    EXPECT_EQ(chain[4].firstId, IdNumber(3));
    EXPECT_EQ(chain[4].secondId, IdNumber(3));
    // Below, the side's order runs from the right.
    const auto below = kxdim::BuildChain(items, kxdim::kSideBelow, 0.0);
    EXPECT_EQ(Describe(below),
              "(7000,0)-(4000,0) (4000,0)-(3800,0)g (3800,0)-(3500,0) (3500,0)-(3000,0)g "
              "(3000,0)-(0,0) ");
}

TEST(ChainGeometry, TwoPickedPointsGiveOneDimensionWithoutObjects)
{
    std::vector<MeasuredItem> items = {Point(0, 0), Point(1200, 0)};
    const auto chain = kxdim::BuildChain(items, kxdim::kSideAbove, 0.0);
    // Two points have no length of their own, so what remains is the gap between them, and with no
    // object behind either end both ids are null.
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(Describe(chain), "(0,0)-(1200,0)g ");
    EXPECT_TRUE(chain[0].firstId.IsNull());
    EXPECT_TRUE(chain[0].secondId.IsNull());
}

TEST(ChainGeometry, EquipmentAtItsInsertionPointIsMeasuredFromTheNeighbouringPiece)
{
    // The equipment has one point, at x = 3600, so it adds no length of its own; it closes a gap
    // of 600 from the end of the piece, and that gap's second id is the equipment's.
    std::vector<MeasuredItem> items = {
        Straight(0, 0, 3000, 0, 1),
        {2, kxdim::kEquipment, 2, 0.0, {{3600, 0, 0}}, IdNumber(9), {}}};
    const auto chain = kxdim::BuildChain(items, kxdim::kSideAbove, 0.0);
    EXPECT_EQ(Describe(chain), "(0,0)-(3000,0) (3000,0)-(3600,0)g ");
    EXPECT_EQ(chain[1].secondId, IdNumber(9));
}

TEST(ChainGeometry, ARectangularPieceIsMeasuredAcrossItsWidthAndAlongOneEdge)
{
    std::vector<MeasuredItem> items = {
        {2, kxdim::kRectangularPiece, 2, 400.0, {{0, 0, 0}, {3000, 0, 0}}, IdNumber(5), {}}};
    const auto chain = kxdim::BuildChain(items, kxdim::kSideAbove, 0.0);
    // The width of 400 puts the edges 200 either side of the axis. The first dimension crosses the
    // start from y = 200 to y = -200 and the second goes on from there along the lower edge.
    // Neither is a gap, so both ends carry the piece's id.
    EXPECT_EQ(Describe(chain), "(0,200)-(0,-200) (0,-200)-(3000,-200) ");
    for (const ChainDimension& d : chain) {
        EXPECT_EQ(d.firstId, IdNumber(5));
        EXPECT_EQ(d.secondId, IdNumber(5));
    }
}

// The last argument of SideOfCursor is the side held so far. It comes back when the cursor is
// within the box or beyond it in both x and y, as at (-100,-100); a cursor beyond it in one
// direction chooses that side. The flat row has no height, and a cursor exactly on it counts as
// above.
TEST(ChainGeometry, TheSideFollowsTheCursorOutsideTheBox)
{
    struct Case {
        const char* what;
        host::Extents3d box;
        host::Point3d cursor;
        int side;
    };
    const host::Extents3d flat({0, 0, 0}, {7000, 0, 0});
    const host::Extents3d box({0, 0, 0}, {7000, 3000, 0});
    const Case cases[] = {
        {"a flat row, cursor above", flat, {3000, 500, 0}, kxdim::kSideAbove},
        {"a flat row, cursor on it", flat, {3000, 0, 0}, kxdim::kSideAbove},
        {"a flat row, cursor below", flat, {3000, -500, 0}, kxdim::kSideBelow},
        {"a box, left", box, {-100, 1000, 0}, kxdim::kSideLeft},
        {"a box, right", box, {7100, 1000, 0}, kxdim::kSideRight},
        {"a box, below", box, {100, -10, 0}, kxdim::kSideBelow},
        {"a box, a corner keeps the side", box, {-100, -100, 0}, 3},
        {"a box, inside keeps the side", box, {100, 100, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxdim::SideOfCursor(c.box, c.cursor, 3), c.side);
    }
}

TEST(ChainGeometry, ADimensionAlongTheExtensionDirectionMeasuresNothing)
{
    // Above, extension lines run along y, so two points that differ in y alone are no distance
    // apart along the dimension line. On the left the directions change places, and the points
    // 3000 apart in x measure nothing.
    EXPECT_TRUE(kxdim::MeasuresNothingOnSide({3000, 0, 0}, {3000, 2000, 0}, kxdim::kSideAbove));
    EXPECT_FALSE(kxdim::MeasuresNothingOnSide({0, 0, 0}, {3000, 0, 0}, kxdim::kSideAbove));
    EXPECT_TRUE(kxdim::MeasuresNothingOnSide({0, 0, 0}, {3000, 0, 0}, kxdim::kSideLeft));
    // The left side turns the dimension line by 90 degrees, while below it keeps the given angle:
    // 0 stays 0 and 30 stays 30.
    EXPECT_DOUBLE_EQ(kxdim::ChainAngleDeg(kxdim::kSideLeft, 0.0), 90.0);
    EXPECT_DOUBLE_EQ(kxdim::ChainAngleDeg(kxdim::kSideBelow, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(kxdim::ChainAngleDeg(kxdim::kSideBelow, 30.0), 30.0);
}

TEST(ChainGeometry, AnExtensionLineAlongAMeasuredPieceStartsAtItsEnd)
{
    // A vertical piece from (3000,0) to (3000,2000); a dimension above measures its foot.
    const std::vector<MeasuredItem> items = {Straight(3000, 0, 3000, 2000, 1)};
    // p is where the extension line would start, q where it ends, and origin the start expected
    // after the adjustment.
    struct Case {
        const char* what;
        host::Point3d p;
        host::Point3d q;
        host::Point3d origin;
    };
    const Case cases[] = {
        {"from the foot, past the top: starts at the top",
         {3000, 0, 0},
         {3000, 2500, 0},
         {3000, 2000, 0}},
        {"both on the piece: the line vanishes", {3000, 0, 0}, {3000, 1500, 0}, {3000, 1500, 0}},
        {"elsewhere: unchanged", {0, 0, 0}, {0, 2500, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The piece covers x = 3000 from y = 0 to 2000. With q at 2500 the start moves to 2000 and
        // 500 of line remains; with q at 1500 the start reaches q itself. The line at x = 0 does
        // not meet the piece.
        const host::Point3d origin = kxdim::AdjustedOrigin(c.p, c.q, items);
        EXPECT_NEAR(origin.x, c.origin.x, 1e-9);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-9);
    }
}

}  // namespace

namespace {

TEST(ChainGeometry, AnExtensionLineOnAnEarlierOnesLineIsDrawnOnce)
{
    // Two rows, the second 1000 above the first: the second row's dimension ends on the line
    // of the first row's first extension line, and leaves that extension line out there.
    std::vector<MeasuredItem> items = {Straight(0, 0, 3000, 0, 1),
                                       Straight(0, 1000, 3000, 1000, 2)};
    const auto chain = kxdim::BuildChain(items, kxdim::kSideAbove, 0.0);
    // The second row is measured back from right to left, so its second point, (0,1000), shares x
    // = 0 with the first point of chain[0]. That is why suppressSecond is the flag set on
    // chain[2].
    ASSERT_EQ(Describe(chain), "(0,0)-(3000,0) (3000,0)-(3000,1000)g (3000,1000)-(0,1000) ");
    EXPECT_FALSE(chain[0].suppressFirst || chain[0].suppressSecond);
    EXPECT_FALSE(chain[2].suppressFirst);
    EXPECT_TRUE(chain[2].suppressSecond);
}

}  // namespace
