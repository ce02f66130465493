// Picks inside an external reference: the referenced drawing's entities are found where the
// reference shows them (offset and turned), with the transform into drawing coordinates and the
// reference as the container; a reference whose file is missing shows nothing and is not hit. The
// references found in a space follow blocks attached, made external and erased since the last ask.
#include "host/editor/selection_pick.h"
#include "host/editor/xref_content.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

class XrefPickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "xref-pick" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        Database plan = Database::CreateDefault();
        auto space = OpenForWrite<BlockRecord>(plan.ModelSpaceId());
        auto wall = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(4000, 0, 0));
        (void)wall->SetLayer(L"A31");
        (void)space->AppendEntity(std::move(wall));
        space.Close();
        ASSERT_TRUE(dxf::Write(plan, m_folder / "plan.dxf"));
    }
    void TearDown() override { ResetProcessState(); }

    // The referring drawing: the plan attached at (10000,5000), turned by 90 degrees.
    ObjectId Attach(Database& db, const fs::path& file)
    {
        ObjectId xref;
        {
            auto blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
            auto record = std::make_unique<BlockRecord>(L"PLAN");
            (void)record->SetPathName(FromUtf8(file.string()));
            (void)record->SetBlockFlags(block_flags::kExternalReference);
            xref = *blocks->Add(std::move(record));
        }
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        auto insert = std::make_unique<BlockReference>(Point3d(10000, 5000, 0), xref);
        (void)insert->SetRotationRad(std::acos(-1.0) / 2.0);
        return *space->AppendEntity(std::move(insert));
    }
    fs::path m_folder;
};

TEST_F(XrefPickTest, ANestedPickReachesTheReferencedDrawingInDrawingCoordinates)
{
    Database db = Database::CreateDefault();
    const ObjectId insert = Attach(db, m_folder / "plan.dxf");
    // The wall (0,0)-(4000,0) of the plan runs from (10000,5000) up to (10000,9000).
    const auto pick = NestedAt(db.ModelSpaceId(), {10000.2, 7000, 0}, 1.0);
    ASSERT_TRUE(pick);
    auto wall = OpenForRead<Line>(pick->entity);
    ASSERT_TRUE(wall) << "the referenced drawing's line";
    EXPECT_EQ(wall->Layer(), L"A31");
    ASSERT_EQ(pick->containers.size(), 1u);
    EXPECT_EQ(pick->containers[0], insert);
    const Point3d end = pick->xform * wall->End();
    EXPECT_NEAR(end.x, 10000, 1e-6);
    EXPECT_NEAR(end.y, 9000, 1e-6);
    EXPECT_EQ(XrefInsertsIn(db.ModelSpaceId()), ObjectIdList{insert});
    EXPECT_EQ(XrefContents(OpenForRead<BlockReference>(insert)->BlockRecordId()).size(), 1u);

    EXPECT_FALSE(NestedAt(db.ModelSpaceId(), {11000, 7000, 0}, 1.0)) << "nothing drawn there";
}

TEST_F(XrefPickTest, TheReferencesInASpaceFollowTheBlockTableAsItChanges)
{
    Database db = Database::CreateDefault();
    EXPECT_TRUE(XrefInsertsIn(db.ModelSpaceId()).empty());
    const ObjectId first = Attach(db, m_folder / "plan.dxf");
    EXPECT_EQ(XrefInsertsIn(db.ModelSpaceId()), ObjectIdList{first});
    // An ordinary block with a reference, then given a drawing to show.
    ObjectId block;
    {
        auto blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
        block = *blocks->Add(std::make_unique<BlockRecord>(L"LATER"));
    }
    ObjectId second;
    {
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        second = *space->AppendEntity(std::make_unique<BlockReference>(Point3d(0, 0, 0), block));
    }
    EXPECT_EQ(XrefInsertsIn(db.ModelSpaceId()), ObjectIdList{first});
    {
        auto record = OpenForWrite<BlockRecord>(block);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->SetPathName(FromUtf8((m_folder / "plan.dxf").string())), Status::Ok);
    }
    EXPECT_EQ(XrefInsertsIn(db.ModelSpaceId()), (ObjectIdList{first, second}));
    // The first block erased with its reference.
    const ObjectId firstBlock = OpenForRead<BlockReference>(first)->BlockRecordId();
    ASSERT_EQ(OpenForWrite<BlockReference>(first)->Erase(), Status::Ok);
    ASSERT_EQ(OpenForWrite<BlockRecord>(firstBlock)->Erase(), Status::Ok);
    EXPECT_EQ(XrefInsertsIn(db.ModelSpaceId()), ObjectIdList{second});
}

TEST_F(XrefPickTest, AReferenceWhoseFileIsMissingShowsNothing)
{
    Database db = Database::CreateDefault();
    const ObjectId insert = Attach(db, m_folder / "no-such-plan.dxf");
    EXPECT_FALSE(NestedAt(db.ModelSpaceId(), {10000.2, 7000, 0}, 1.0));
    EXPECT_TRUE(XrefContents(OpenForRead<BlockReference>(insert)->BlockRecordId()).empty());
    EXPECT_TRUE(IsXrefBlock(OpenForRead<BlockReference>(insert)->BlockRecordId()));
    EXPECT_FALSE(IsXrefBlock(db.ModelSpaceId()));
}

TEST_F(XrefPickTest, AReloadReadsTheDrawingAgainOnceForEachReferenceBlock)
{
    Database db = Database::CreateDefault();
    const ObjectId insert = Attach(db, m_folder / "plan.dxf");
    const ObjectId block = OpenForRead<BlockReference>(insert)->BlockRecordId();
    ASSERT_EQ(XrefContents(block).size(), 1u);
    {
        // A second wall in the file: what was read stays until the reload.
        auto read = dxf::Read(m_folder / "plan.dxf");
        ASSERT_TRUE(read);
        Database plan = std::move(read->db);
        auto space = OpenForWrite<BlockRecord>(plan.ModelSpaceId());
        (void)space->AppendEntity(std::make_unique<Line>(Point3d(0, 100, 0), Point3d(4000, 100, 0)));
        space.Close();
        ASSERT_TRUE(dxf::Write(plan, m_folder / "plan.dxf"));
    }
    EXPECT_EQ(XrefContents(block).size(), 1u);
    EXPECT_EQ(ReloadXrefs({block, db.ModelSpaceId(), block}), 1) << "the model space is no reference";
    EXPECT_EQ(XrefContents(block).size(), 2u);
    EXPECT_EQ(ReloadXrefs({db.ModelSpaceId()}), 0);
}

}  // namespace
}  // namespace host
