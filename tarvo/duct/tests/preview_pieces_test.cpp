// Dropping the pieces of the route-point builders: the references go, and so do the definitions
// made for them, so a builder run again into the same slots leaves no definition behind.
#include "tarvo/duct/preview/preview_pieces.h"

#include "placement_fixture.h"
#include "tarvo/duct/preview/route_point_symbols.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;

class PreviewPieces : public PlacementTest {
protected:
    std::size_t MakeCorner(duct::PreviewSlots& slots)
    {
        duct::ArmEnds ends;
        EXPECT_EQ(DuctCore_MakeCornerSymbols(slots, 1, 0, 0, Point3d(-500, 0, 0), Point3d(),
                                             Point3d(0, 500, 0), ends, 0, 0, nullptr),
                  0);
        return Definitions();
    }
};

TEST_F(PreviewPieces, ClearingErasesTheDefinitionsMadeForThePieces)
{
    const std::size_t before = Definitions();
    duct::PreviewSlots slots;
    EXPECT_EQ(MakeCorner(slots), before + 4);
    slots[4] = std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0));
    duct::ClearPreviewSlots(slots);
    for (const auto& slot : slots)
        EXPECT_FALSE(slot);
    EXPECT_EQ(Definitions(), before);
}

TEST_F(PreviewPieces, ABuilderRunAgainReplacesItsPieces)
{
    duct::PreviewSlots slots;
    const std::size_t once = MakeCorner(slots);
    EXPECT_EQ(MakeCorner(slots), once);
}

TEST_F(PreviewPieces, ADefinitionSomethingElseRefersToStays)
{
    duct::PreviewSlots slots;
    const std::size_t made = MakeCorner(slots);
    const auto* elbow = RefIn(slots, 0);
    ASSERT_NE(elbow, nullptr);
    // A copy of the elbow drawn into model space keeps its definition.
    auto kept = std::make_unique<host::BlockReference>(Point3d(), elbow->BlockRecordId());
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        ASSERT_TRUE(space->AppendEntity(std::move(kept)));
    }
    duct::DropPreviewPiece(slots[0]);
    EXPECT_FALSE(slots[0]);
    EXPECT_EQ(Definitions(), made);
}

}  // namespace
}  // namespace tarvo::testing
