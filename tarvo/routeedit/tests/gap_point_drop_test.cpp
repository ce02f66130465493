// Gap points a piece's hide marks or ends already account for are dropped.
#include "tarvo/routeedit/edit/rebuild/gap_point_drop.h"

#include "tarvo/app/tests/hide_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// A list of points is filtered in place against a piece's axis, its two ends and the hide marks in
// its block. Points that survive keep their order and coordinates, and a part without a usable
// axis empties the list.
class GapPointDropTest : public HideDrawingTest {};

TEST_F(GapPointDropTest, PointsNearAMarkAtTheEndsOrOutsideThePieceAreDropped)
{
    // The layer is made first because the mark is put on it by name further down and that call's
    // result is discarded.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
    HidePartSpec spec;
    spec.lines = {{{0, 0, 0}, {1000, 0, 0}}};
    spec.connects = spec.lengths = {{0, 0, 0}, {1000, 0, 0}};
    spec.attributes = {{L"S401", L"2500"}, {L"S121", L"200"}};  // tolerance 50
    const host::ObjectId piece = Part(spec);
    {
        // The braces close the reference and the block before the piece is read again below.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto mark = std::make_unique<host::Line>(host::Point3d(300, 60, 0), host::Point3d(300, -60, 0));
        (void)mark->SetLayer(L"_KX_HIDEMARK");
        ASSERT_TRUE(block->AppendEntity(std::move(mark)));
    }
    // Distances run along the axis and y is ignored: 330 is 30 from the mark at 300 and goes
    // despite its y of 80, while 351 and 249 are 51 away and stay. Points at 0.05 and 999.95 count
    // as the ends.
    std::vector<host::Point3d> points{{330, 80, 0},   {351, 0, 0},     {0.05, 10, 0},
                                      {-20, 0, 0},    {500, -90, 0},   {999.95, 30, 0},
                                      {1000.2, 0, 0}, {249, 0, 0}};
    DropGapPointsOnPartAxis(piece, points);
    const std::vector<std::pair<double, double>> kept{{351, 0}, {500, -90}, {249, 0}};
    ASSERT_EQ(points.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(points[i].x, kept[i].first, 1e-9) << i;
        EXPECT_NEAR(points[i].y, kept[i].second, 1e-9) << i;
    }
}

TEST_F(GapPointDropTest, APartWithoutTwoConnectionPointsLosesEveryPoint)
{
    HidePartSpec elbow;
    elbow.name = L"RBL-001";
    elbow.connects = {{0, 0, 0}};
    std::vector<host::Point3d> points{{500, 0, 0}};
    DropGapPointsOnPartAxis(Part(elbow), points);
    EXPECT_TRUE(points.empty());
    // The list is filled again because the first call emptied it; otherwise the null id would
    // prove nothing.
    points = {{500, 0, 0}};
    DropGapPointsOnPartAxis(host::ObjectId(), points);
    EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace tarvo::testing
