// Binding external references into the drawing and exploding the references to bound blocks: the
// referenced entities, AEC members with their property sets among them, take the reference's
// place; a block of the drawing's own stays referenced, and a reference without its file stays
// a reference.
#include "host/dxf/xref_bind.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host::dxf {
namespace {

namespace fs = std::filesystem;

// Runs BindXrefs and then ExplodeBoundReferences on a drawing held in memory. SetUp writes the
// drawing to be referenced, a line and an AEC member with a property set, into a folder of the
// test's own, and names the target drawing as if it lay beside it. AddBlock then defines a block
// in the target and places one reference to it. Binding has to come first, because exploding takes
// only references to blocks that are already bound.
class XrefBindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder bears the running test's name, so the tests of this fixture do not delete
        // each other's files.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Database objects = Database::CreateDefault();
        auto space = objects.OpenForWrite<BlockRecord>(objects.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5, 0, 0))));
        auto member = std::make_unique<AecStructuralMember>();
        ASSERT_EQ(member->SetAxis({0, 0, 0}, {100, 0, 0}), Status::Ok);
        ASSERT_EQ(member->AttachPropertySet({L"EquipmentData", {{L"CGRYCODE", L"KXPUMP00000001"}}}),
                  Status::Ok);
        ASSERT_TRUE(space->AppendEntity(std::move(member)));
        // Closed by hand because Write opens the same model space for reading while the handle
        // would still be in scope.
        space.Close();
        ASSERT_TRUE(Write(objects, m_folder / "objects.dxf"));
        // No target.dxf is ever written; the name only supplies the folder from which relative
        // reference paths are followed.
        m_db.SetFileName(PathToText(m_folder / "target.dxf"));
    }

    // With a path the block becomes an external reference and has no entities of its own; with
    // null it is an ordinary block holding one line. Either way a reference to it goes into model
    // space at (10, 0, 0).
    ObjectId AddBlock(const wchar_t* name, const wchar_t* path)
    {
        auto table = m_db.OpenForWrite<SymbolTable>(m_db.BlockTableId());
        auto record = std::make_unique<BlockRecord>(name);
        if (path != nullptr) {
            // EXPECT is used throughout this method because ASSERT needs a function that returns
            // void.
            EXPECT_EQ(record->SetPathName(path), Status::Ok);
            EXPECT_EQ(record->SetBlockFlags(block_flags::kExternalReference), Status::Ok);
        } else {
            EXPECT_TRUE(record->AppendEntity(
                std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 9, 0))));
        }
        auto added = table->Add(std::move(record));
        EXPECT_TRUE(added);
        table.Close();
        auto space = m_db.OpenForWrite<BlockRecord>(m_db.ModelSpaceId());
        EXPECT_TRUE(space->AppendEntity(std::make_unique<BlockReference>(Point3d(10, 0, 0), *added)));
        return *added;
    }

    // A block that cannot be opened also gives NotAnXref.
    XrefStatus StatusOf(ObjectId block)
    {
        auto record = m_db.OpenForRead<BlockRecord>(block);
        return record ? record->GetXrefStatus() : XrefStatus::NotAnXref;
    }

    fs::path m_folder;
    Database m_db = Database::CreateDefault();
};

TEST_F(XrefBindTest, ABoundReferenceExplodesIntoItsEntitiesAndTheFrameBlockStays)
{
    const ObjectId xref = AddBlock(L"objects", L"objects.dxf");
    const ObjectId frame = AddBlock(L"WAKU", nullptr);
    // The status is already Resolved before binding, because objects.dxf lies in the folder of the
    // target's name.
    ASSERT_EQ(StatusOf(xref), XrefStatus::Resolved);

    auto binding = BindXrefs(m_db);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->bound, 1);
    EXPECT_TRUE(binding->unresolved.empty());
    EXPECT_EQ(StatusOf(xref), XrefStatus::Bound);
    EXPECT_EQ(StatusOf(frame), XrefStatus::NotAnXref);

    auto exploded = ExplodeBoundReferences(m_db);
    ASSERT_TRUE(exploded);
    EXPECT_EQ(*exploded, 1);
    int lines = 0, members = 0, frames = 0, others = 0;
    auto space = m_db.OpenForRead<BlockRecord>(m_db.ModelSpaceId());
    for (const ObjectId id : space->EntityIds()) {
        // Opening with a type fails for an object of another type, so the chain sorts each entity
        // into one branch.
        if (auto line = m_db.OpenForRead<Line>(id)) {
            ++lines;
            // The line starts at (0, 0, 0) in its own drawing, and the reference at (10, 0, 0)
            // moves it there.
            EXPECT_TRUE(line->Start().IsEqualTo({10, 0, 0}));  // moved with the reference
        } else if (auto member = m_db.OpenForRead<AecMember>(id)) {
            ++members;
            ASSERT_EQ(member->PropertySets().size(), 1u);
            EXPECT_EQ(member->PropertySets()[0].properties[0].value, L"KXPUMP00000001");
        } else if (auto reference = m_db.OpenForRead<BlockReference>(id)) {
            frames += reference->BlockRecordId() == frame ? 1 : 0;
            others += reference->BlockRecordId() == frame ? 0 : 1;
        }
    }
    // The frame block's line would make this 2 if that block had been exploded as well.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(members, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(XrefBindTest, AReferenceWithoutItsFileStaysAndIsNamed)
{
    const ObjectId xref = AddBlock(L"gone", L"gone.dxf");
    auto binding = BindXrefs(m_db);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->bound, 0);
    ASSERT_EQ(binding->unresolved.size(), 1u);
    // The list gives the block's name, not its path "gone.dxf".
    EXPECT_EQ(binding->unresolved[0], L"gone");
    EXPECT_EQ(StatusOf(xref), XrefStatus::Unresolved);
    auto exploded = ExplodeBoundReferences(m_db);
    // Nothing to explode is a success with a count of 0, not an error.
    ASSERT_TRUE(exploded);
    EXPECT_EQ(*exploded, 0);
}

}  // namespace
}  // namespace host::dxf
