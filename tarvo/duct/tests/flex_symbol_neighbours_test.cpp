// The parts a flexible-duct symbol meets: centre points and arm ends split at 0.05 from its
// insertion point, and the route pieces and symbols met at each.
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"

#include "kduct_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

class FlexSymbolNeighbours : public KDuctTest {};

TEST_F(FlexSymbolNeighbours, PointsSplitAtFiveHundredthsFromTheInsertionPoint)
{
    // At the origin the mark at 0.05 lies exactly 0.05 away.
    const host::ObjectId symbol = builder->PartAt(
        L"RBL-0001", {0, 0, 0}, {{0.04, 0, 0}, {0.05, 0, 0}, {0.06, 0, 0}, {0, 500, 0}}, 2);
    std::vector<host::Point3d> ends{{7, 7, 7}};
    EXPECT_EQ(KDuctCore_GetArmEndPoints(symbol, ends), 2);
    ASSERT_EQ(ends.size(), 3u) << "appended after what was there";
    EXPECT_NEAR(ends[1].x, 0.06, 1e-9);
    EXPECT_NEAR(ends[2].y, 500, 1e-9);
    std::vector<host::Point3d> none;
    EXPECT_EQ(KDuctCore_GetArmEndPoints(host::ObjectId{}, none), 0);
}

TEST_F(FlexSymbolNeighbours, PiecesAtTheArmsAndSymbolsAtTheCentre)
{
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {0, 0, 0}, {1000, 800, 0}}, 2);
    const host::ObjectId riser = builder->PartAt(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}}, 2);
    const host::ObjectId left = builder->Piece(L"RT-0001", {-800, 0, 0}, {0, 0, 0}, 2);
    const host::ObjectId up = builder->Piece(L"RT-0002", {1000, 800, 0}, {1000, 1500, 0}, 2);
    const host::ObjectId away = builder->Piece(L"RT-0003", {0, 5000, 0}, {800, 5000, 0}, 2);
    const host::ObjectIdList all{elbow, riser, left, up, away};

    host::ObjectIdList pieces{left};
    EXPECT_EQ(KDuctCore_FindPartsAtArmEnds(1, elbow, all, pieces), 2);
    EXPECT_EQ(pieces, (host::ObjectIdList{left, up})) << "no repeats, block order";

    host::ObjectIdList symbols;
    EXPECT_EQ(KDuctCore_FindPartsAtCentre(2, elbow, all, symbols), 1);
    EXPECT_EQ(symbols, (host::ObjectIdList{riser})) << "never the part itself";
}

}  // namespace
}  // namespace tarvo::testing
