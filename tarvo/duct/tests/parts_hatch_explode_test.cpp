// A part's hatches exploded into pattern lines of weight 0; what the block held before keeps its
// own weight.
#include "tarvo/duct/parts/part_hatch_explode.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

using PartHatchExplode = RouteDrawingTest;

// Puts a weighted outline and a hatch into one part's block, explodes the part and sorts what the
// block then holds: no hatch, the known outline, and new lines. A second call proves that the work
// is done once.
TEST_F(PartHatchExplode, ThePiecesTakeLineWeightZeroAndTheOthersKeepTheirs)
{
    const host::ObjectId part = builder->PartAt(L"RBL-H01", {0, 0, 0}, {{0, 0, 0}}, 2);
    // The block's id is taken out so that the reference can close at the end of the scope. The
    // block written to below is closed the same way before the part is exploded.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        blockId = reference->BlockRecordId();
    }
    host::ObjectId kept;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(blockId);
        auto outline = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0));
        ASSERT_EQ(outline->SetLineWeight(host::LineWeight::W035), host::Status::Ok);
        auto added = record->AppendEntity(std::move(outline));
        ASSERT_TRUE(added);
        // The pattern pieces are lines as well, so the id is the only thing that tells the outline
        // from them later.
        kept = *added;
        auto hatch = std::make_unique<host::Hatch>();
        ASSERT_EQ(hatch->SetPattern(host::HatchPatternType::UserDefined, L"_USER"),
                  host::Status::Ok);
        ASSERT_EQ(hatch->SetPatternSpace(10.0), host::Status::Ok);
        // The hatch weighs W050 and the outline W035. Neither is W000, so a piece that merely
        // inherited a weight would be caught.
        ASSERT_EQ(hatch->SetLineWeight(host::LineWeight::W050), host::Status::Ok);
        ASSERT_EQ(hatch->AppendLoop(host::hatch_loop::kExternal,
                                    {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}),
                  host::Status::Ok);
        ASSERT_TRUE(record->AppendEntity(std::move(hatch)));
    }

    // The result counts the hatches exploded, not the lines made from them; 0 means there were
    // none and -1 a refusal.
    EXPECT_EQ(ExplodePartHatches(part), 1);

    auto record = host::OpenForRead<host::BlockRecord>(blockId);
    int hatches = 0;
    int pieces = 0;
    for (const host::ObjectId id : record->EntityIds()) {
        // Opening an entity as a type it does not have yields nothing, which makes the typed open
        // serve as the test of its kind.
        hatches += host::OpenForRead<host::Hatch>(id) ? 1 : 0;
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || id == kept)
            continue;
        ++pieces;
        EXPECT_EQ(line->GetLineWeight(), host::LineWeight::W000);
    }
    EXPECT_EQ(hatches, 0);
    EXPECT_GE(pieces, 9) << "the pattern lines 10 apart";
    auto outline = host::OpenForRead<host::Line>(kept);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->GetLineWeight(), host::LineWeight::W035);
    // Both are closed before the next call, which has to open the same block again.
    record.Close();
    outline.Close();
    EXPECT_EQ(ExplodePartHatches(part), 0) << "nothing left to explode";
}

// Covers the null id and an id that is valid but belongs to a plain line; both give -1, distinct
// from the 0 of a part without hatches.
TEST_F(PartHatchExplode, WhatIsNoBlockReferenceIsRefused)
{
    EXPECT_EQ(ExplodePartHatches({}), -1);
    host::ObjectId line;
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        line = *added;
    }
    EXPECT_EQ(ExplodePartHatches(line), -1);
}

}  // namespace
}  // namespace tarvo::testing
