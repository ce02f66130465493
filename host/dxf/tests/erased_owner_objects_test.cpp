// Objects owned by an erased entity (its extension dictionary and the records in it) are not
// written: a saved drawing names no owner it does not hold, and a live entity's dictionary stays.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

struct EntityWithRecord {
    ObjectId entity;
    Handle dictionary;
    Handle record;
};

// A line in the block with an extension dictionary holding one record.
EntityWithRecord AddLineWithRecord(ObjectId block)
{
    EntityWithRecord made;
    auto space = OpenForWrite<BlockRecord>(block);
    made.entity = *space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    space.Close();
    auto line = OpenForWrite<Entity>(made.entity);
    EXPECT_EQ(line->CreateExtensionDictionary(), Status::Ok);
    const ObjectId xdict = line->ExtensionDictionary();
    line.Close();
    auto dict = OpenForWrite<Dictionary>(xdict);
    auto record = dict->SetAt(L"KX_SOLID_MODEL",
                              std::make_unique<XRecord>(CodedList{{1, std::wstring(L"body")}}));
    EXPECT_TRUE(record);
    made.dictionary = xdict.GetHandle();
    made.record = record ? record->GetHandle() : Handle{};
    return made;
}

TEST(DxfErasedOwners, AnErasedEntitysDictionaryAndItsRecordsAreLeftOut)
{
    Database db = Database::CreateDefault();
    ObjectId block;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<BlockRecord>(L"_KX_3D2A5"));
    }
    // One in model space and one inside a block definition, each erased; one kept.
    const EntityWithRecord erasedInSpace = AddLineWithRecord(db.ModelSpaceId());
    const EntityWithRecord erasedInBlock = AddLineWithRecord(block);
    const EntityWithRecord kept = AddLineWithRecord(db.ModelSpaceId());
    for (const ObjectId id : {erasedInSpace.entity, erasedInBlock.entity}) {
        auto line = OpenForWrite<Entity>(id);
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
    const auto path = dxf::testing::OutputDir() / "erased_owner_objects.dxf";
    ASSERT_TRUE(dxf::Write(db, path));
    auto read = dxf::Read(path);
    ASSERT_TRUE(read);
    struct Expect {
        const char* says;
        Handle handle;
        bool written;
    };
    const Expect expected[] = {
        {"the erased model-space line's dictionary", erasedInSpace.dictionary, false},
        {"the erased model-space line's record", erasedInSpace.record, false},
        {"the erased block line's dictionary", erasedInBlock.dictionary, false},
        {"the erased block line's record", erasedInBlock.record, false},
        {"the live line's dictionary", kept.dictionary, true},
        {"the live line's record", kept.record, true},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.says);
        ASSERT_FALSE(e.handle.IsNull());
        EXPECT_EQ(static_cast<bool>(read->db.IdFromHandle(e.handle)), e.written);
    }
    EXPECT_TRUE(read->warnings.empty());
}

}  // namespace
}  // namespace host
