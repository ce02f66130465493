// The purge filter: records nothing refers to pass, used and always-kept records stay out.
#include "host/db/purge.h"

#include "db_test_support.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Puts a new block definition holding one entity into the drawing. The block table is closed
// before the new record is opened for write, so the two write opens never overlap. AppendEntity
// takes ownership of the member.
ObjectId AddBlock(Database& db, std::wstring_view name, std::unique_ptr<Entity> member)
{
    auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
    auto added = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(added);
    table.Close();
    auto block = db.OpenForWrite<BlockRecord>(*added);
    EXPECT_TRUE(block->AppendEntity(std::move(member)));
    return *added;
}

std::unique_ptr<Entity> LineOn(std::wstring_view layer)
{
    auto line = std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0});
    EXPECT_EQ(line->SetLayer(layer), Status::Ok);
    return line;
}

// Looks a record up by name in the given table; a name the table doesn't have gives the null id
// instead of a failure.
ObjectId IdOf(Database& db, ObjectId table, std::wstring_view name)
{
    auto opened = db.OpenForRead<SymbolTable>(table);
    return opened->GetId(name).ValueOr(ObjectId{});
}

TEST(Unreferenced, PassesOnlyRecordsNothingRefersTo)
{
    Database db = Database::CreateDefault();
    // Each layer but UNUSED is kept for a different reason, so a failing case points to the one
    // rule that broke.
    const ObjectId onEntity = test::AddLayer(db, L"ON-ENTITY");
    const ObjectId inBlock = test::AddLayer(db, L"IN-BLOCK");
    const ObjectId unused = test::AddLayer(db, L"UNUSED");
    const ObjectId current = test::AddLayer(db, L"CURRENT");
    const ObjectId defpoints = test::AddLayer(db, L"Defpoints");
    ASSERT_EQ(db.SetCurrentLayer(current), Status::Ok);
    (void)test::AppendToModelSpace(db, LineOn(L"on-entity"));  // names compare caselessly
    const ObjectId placed = AddBlock(db, L"PLACED", LineOn(L"IN-BLOCK"));
    // Its line lies on layer 0, which is kept anyway, so this block doesn't disturb the layer
    // cases.
    const ObjectId unplaced = AddBlock(db, L"UNPLACED", LineOn(L"0"));
    (void)test::AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d{}, placed));

    ObjectId dashed, layerDashed;
    {
        auto table = db.OpenForWrite<SymbolTable>(db.LinetypeTableId());
        dashed = *table->Add(std::make_unique<LinetypeRecord>(L"DASHED"));
        layerDashed = *table->Add(std::make_unique<LinetypeRecord>(L"LAYER-DASHED"));
    }
    {
        // UNUSED itself passes the filter, yet its linetype still counts as used: a reference from
        // a record that could go is a reference all the same.
        auto layer = db.OpenForWrite<LayerRecord>(unused);
        ASSERT_EQ(layer->SetLinetype(L"LAYER-DASHED"), Status::Ok);
    }
    const ObjectId zero = IdOf(db, db.LayerTableId(), L"0");
    const ObjectId line = test::AppendToModelSpace(db, LineOn(L"0"));

    struct Case {
        const char* name;
        ObjectId id;
        bool passes;
    };
    const Case cases[] = {
        {"a layer no entity is on", unused, true},
        {"a layer of an entity in model space", onEntity, false},
        {"a layer of an entity inside a block", inBlock, false},
        {"the current layer", current, false},
        {"layer 0", zero, false},
        {"layer Defpoints", defpoints, false},
        {"a block nothing references", unplaced, true},
        {"a referenced block", placed, false},
        {"model space", db.ModelSpaceId(), false},
        {"a linetype nothing uses", dashed, true},
        {"a linetype a layer uses", layerDashed, false},
        {"an entity, no symbol record", line, false},
        {"a null id", ObjectId{}, false},
    };
    ObjectIdList all;
    ObjectIdList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each id is asked for alone first, then all thirteen go in one call. There the answer
        // must be UNUSED, UNPLACED and DASHED, in that order; LAYER-DASHED stays out even though
        // the layer using it is in the same list.
        EXPECT_EQ(Unreferenced(db, {c.id}), c.passes ? ObjectIdList{c.id} : ObjectIdList{});
        all.push_back(c.id);
        if (c.passes)
            expected.push_back(c.id);
    }
    // The order of the ids given is kept.
    EXPECT_EQ(Unreferenced(db, all), expected);
}

TEST(Unreferenced, LeavesOutRecordsOfAnotherDrawing)
{
    Database db = Database::CreateDefault();
    Database other = Database::CreateDefault();
    const ObjectId foreign = test::AddLayer(other, L"UNUSED");
    // The layer passes in its own drawing, which shows that the empty answer below comes from
    // asking the wrong drawing and not from the layer being in use.
    EXPECT_EQ(Unreferenced(other, {foreign}), ObjectIdList{foreign});
    EXPECT_TRUE(Unreferenced(db, {foreign}).empty());
}

}  // namespace
}  // namespace host
