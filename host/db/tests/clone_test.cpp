// Deep cloning within a drawing, wblock cloning into another drawing, wblock and insert.
#include "host/db/clone.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/regapp_record.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/text_style_record.h"
#include "host/db/undo_records.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

using test::AddBlock;
using test::AddLayer;
using test::AppendTo;
using test::Entities;
using test::ExpectPointNear;

// Group 1001 names the application the data belongs to. The tests register KX_APP in the source
// drawing before they set this data on an entity.
const CodedList kXData{{1001, std::wstring(L"KX_APP")}, {1000, std::wstring(L"tagged")}};

// ASSERT returns only from this helper, so a failed open is reported but the calling test goes on.
// The object closes on return and can be opened again by the caller.
void SetXDataOf(ObjectId id, const CodedList& data)
{
    auto object = OpenForWrite<DbObject>(id);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->SetXData(data), Status::Ok);
}

ObjectId AddLayerWithColor(Database& db, std::wstring_view name, int aci)
{
    const ObjectId id = AddLayer(db, name);
    auto layer = db.OpenForWrite<LayerRecord>(id);
    EXPECT_TRUE(layer);
    if (layer) {
        EXPECT_EQ(layer->SetColor(Color::FromIndex(aci)), Status::Ok);
    }
    return id;
}

// Gives -1 when the layer is missing or cannot be opened, a value that matches none of the colours
// the tests expect, so one comparison checks both the layer's presence and its colour.
int LayerColor(const Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    auto id = table->GetId(name);
    if (!id)
        return -1;
    table.Close();
    auto layer = db.OpenForRead<LayerRecord>(*id);
    return layer ? layer->GetColor().Index() : -1;
}

ObjectId LayerNamed(const Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    auto id = table->GetId(name);
    return id ? *id : ObjectId{};
}

// Erased entities are left out. The tests index the result by the order of adding: the entity
// added first is at 0.
ObjectIdList ModelSpaceEntities(const Database& db)
{
    auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
    return space ? space->EntityIds() : ObjectIdList{};
}

// A null id stands for a name not found. Tests compare the result with ids they hold, to see that
// a name leads to the block they mean.
ObjectId BlockNamed(const Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    auto id = table->GetId(name);
    return id ? *id : ObjectId{};
}

// Records every OnCopied call.
class CopyRecorder : public ObjectReactor {
public:
    void OnCopied(const DbObject& from, const DbObject& to) override
    {
        // Only the ids are kept, because the recorder is read after the call, when the objects
        // behind the two references may be closed.
        copies.push_back({from.Id(), to.Id()});
    }
    std::vector<std::pair<ObjectId, ObjectId>> copies;
};

// Model space: a reference to "VALVE" (one line) at (10, 0) with the attribute TAG = "V1" and
// extended data of KX_APP.
class ReferenceWithAttribute : public testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the application is registered before data naming it is set, the block
        // exists before the reference to it, and the reference is in the drawing before it takes
        // an attribute, which a loose reference refuses.
        ASSERT_EQ(RegisterApp(db, L"KX_APP"), Status::Ok);
        block = AddBlock(db, L"VALVE",
                         Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
        reference = test::AppendToModelSpace(
            db, std::make_unique<BlockReference>(Point3d(10, 0, 0), block));
        auto ref = db.OpenForWrite<BlockReference>(reference);
        ASSERT_TRUE(ref);
        auto added = ref->AppendAttribute(
            std::make_unique<Attribute>(Point3d(10, 1, 0), L"V1", L"TAG", 2.5));
        ASSERT_TRUE(added);
        attribute = *added;
        ASSERT_EQ(ref->SetXData(kXData), Status::Ok);
    }

    Database db = Database::CreateDefault();
    ObjectId block;
    ObjectId reference;
    ObjectId attribute;
};

TEST_F(ReferenceWithAttribute, DeepCloneCopiesAttributesAndKeepsTheBlock)
{
    IdMapping mapping;
    ASSERT_EQ(db.DeepCloneObjects({reference}, db.ModelSpaceId(), mapping), Status::Ok);

    auto pair = mapping.Find(reference);
    ASSERT_TRUE(pair);
    // The reference was asked for by id, so its pair is primary; the attribute checked below came
    // along with its owner and is not. Both are in the mapping, so ids of either can be
    // translated.
    EXPECT_TRUE(pair->isCloned);
    EXPECT_TRUE(pair->isPrimary);
    EXPECT_TRUE(pair->isOwnerXlated);
    ASSERT_NE(pair->value, reference);
    EXPECT_EQ(ModelSpaceEntities(db).size(), 2u);
    EXPECT_TRUE(mapping.UntranslatedKeys().empty());

    auto copy = db.OpenForRead<BlockReference>(pair->value);
    ASSERT_TRUE(copy);
    // Within one drawing the definition is shared: the copy names the same block, while owned
    // objects such as the attribute are copied.
    EXPECT_EQ(copy->BlockRecordId(), block);
    EXPECT_EQ(copy->OwnerId(), db.ModelSpaceId());
    EXPECT_EQ(copy->XData(), kXData);
    ExpectPointNear(copy->Position(), Point3d(10, 0, 0));

    const ObjectIdList copiedAttributes = copy->AttributeIds();
    ASSERT_EQ(copiedAttributes.size(), 1u);
    EXPECT_NE(copiedAttributes[0], attribute);
    auto attributePair = mapping.Find(attribute);
    ASSERT_TRUE(attributePair);
    EXPECT_EQ(attributePair->value, copiedAttributes[0]);
    EXPECT_FALSE(attributePair->isPrimary);
    auto copiedAttribute = db.OpenForRead<Attribute>(copiedAttributes[0]);
    ASSERT_TRUE(copiedAttribute);
    EXPECT_EQ(copiedAttribute->OwnerId(), pair->value);
    EXPECT_EQ(copiedAttribute->Tag(), L"TAG");
    EXPECT_EQ(copiedAttribute->TextString(), L"V1");

    auto source = db.OpenForRead<BlockReference>(reference);
    // The source must keep its own attribute and must not gain the copied one.
    EXPECT_EQ(source->AttributeIds(), ObjectIdList{attribute});
}

TEST_F(ReferenceWithAttribute, OnCopiedTellsSourceReactors)
{
    CopyRecorder recorder;
    {
        auto ref = db.OpenForWrite<BlockReference>(reference);
        ref->AddReactor(&recorder);
    }
    IdMapping mapping;
    ASSERT_EQ(db.DeepCloneObjects({reference}, db.ModelSpaceId(), mapping), Status::Ok);
    // One call only: the recorder listens to the reference, and the copy of its attribute is not
    // reported to it.
    ASSERT_EQ(recorder.copies.size(), 1u);
    EXPECT_EQ(recorder.copies[0].first, reference);
    EXPECT_EQ(recorder.copies[0].second, mapping.Find(reference)->value);
    auto ref = db.OpenForWrite<BlockReference>(reference);
    // The reactor is a plain pointer to a local variable, while the drawing belongs to the fixture
    // and is destroyed later. It must be removed before the recorder goes.
    ref->RemoveReactor(&recorder);
}

// Two lines; the first has an extension dictionary whose record points at the second.
TEST(DeepClone, ReferencesBetweenCopiesFollowTheCopiesOnceTranslated)
{
    Database db = Database::CreateDefault();
    const ObjectId first =
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    const ObjectId second =
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 1, 0), Point3d(1, 1, 0)));
    ObjectId dictionary;
    {
        auto line = db.OpenForWrite<Line>(first);
        ASSERT_EQ(line->CreateExtensionDictionary(), Status::Ok);
        dictionary = line->ExtensionDictionary();
    }
    {
        auto dict = db.OpenForWrite<Dictionary>(dictionary);
        auto record = std::make_unique<XRecord>();
        // The pointer is put first because the lambda below reads item 0.
        ASSERT_EQ(record->SetData({{330, second}, {1, std::wstring(L"partner")}}), Status::Ok);
        ASSERT_TRUE(dict->SetAt(L"KX_LINK", std::move(record)));
    }

    IdMapping mapping;
    // The last argument defers translation. The copies exist after each call, but the ids inside
    // them are left alone, so that a partner copied by a later call can still be taken into
    // account.
    ASSERT_EQ(db.DeepCloneObjects({first}, db.ModelSpaceId(), mapping, true), Status::Ok);
    ASSERT_EQ(db.DeepCloneObjects({second}, db.ModelSpaceId(), mapping, true), Status::Ok);
    // Follows the copy's own extension dictionary to the record and returns the id it holds. It is
    // run twice, before and after translation.
    auto linkOfCopy = [&]() {
        auto line = db.OpenForRead<Line>(mapping.Find(first)->value);
        EXPECT_NE(line->ExtensionDictionary(), dictionary);
        auto dict = db.OpenForRead<Dictionary>(line->ExtensionDictionary());
        EXPECT_TRUE(dict);
        auto recordId = dict->GetAt(L"KX_LINK");
        EXPECT_TRUE(recordId);
        auto record = db.OpenForRead<XRecord>(*recordId);
        return IdOf(record->Data().at(0).value).value_or(ObjectId{});
    };
    EXPECT_FALSE(mapping.UntranslatedKeys().empty());
    EXPECT_EQ(linkOfCopy(), second);  // deferred: still the source

    // An empty list copies nothing; without the deferring argument the call translates what the
    // two earlier ones left in the same mapping. The record's pointer then goes from the second
    // line to its copy.
    ASSERT_EQ(db.DeepCloneObjects({}, db.ModelSpaceId(), mapping), Status::Ok);
    EXPECT_TRUE(mapping.UntranslatedKeys().empty());
    EXPECT_EQ(linkOfCopy(), mapping.Find(second)->value);
}

// Copying is not editing: a reference with attributes on a locked layer is copied whole, and
// the layer stays locked.
TEST_F(ReferenceWithAttribute, CopiesOnALockedLayer)
{
    const ObjectId layer = AddLayer(db, L"LOCKED");
    {
        auto ref = db.OpenForWrite<BlockReference>(reference);
        ASSERT_EQ(ref->SetLayer(L"LOCKED"), Status::Ok);
    }
    {
        // Locked only after the reference was put on the layer and closed, so the lock is in force
        // just for the copying.
        auto record = db.OpenForWrite<LayerRecord>(layer);
        ASSERT_EQ(record->SetLocked(true), Status::Ok);
    }
    IdMapping mapping;
    ASSERT_EQ(db.DeepCloneObjects({reference}, db.ModelSpaceId(), mapping), Status::Ok);
    auto copy = db.OpenForRead<BlockReference>(mapping.Find(reference)->value);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Layer(), L"LOCKED");
    EXPECT_EQ(copy->AttributeIds().size(), 1u);
    auto record = db.OpenForRead<LayerRecord>(layer);
    EXPECT_TRUE(record->IsLocked());
}

TEST(DeepClone, RefusesIdsOfAnotherDrawingAndNonBlockOwners)
{
    Database db = Database::CreateDefault();
    Database other = Database::CreateDefault();
    const ObjectId line =
        test::AppendToModelSpace(other, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    IdMapping mapping;
    // The line belongs to the other drawing. The next call has a fitting source but names a layer
    // table as owner, which is not a block. Neither call leaves a pair in the mapping.
    EXPECT_EQ(db.DeepCloneObjects({line}, db.ModelSpaceId(), mapping), Status::InvalidInput);
    EXPECT_EQ(other.DeepCloneObjects({line}, other.LayerTableId(), mapping), Status::WrongKind);
    EXPECT_TRUE(mapping.Pairs().empty());
}

TEST(Wblock, CopiesLayersAndRegAppsAndMovesToTheBase)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(db, L"KX_APP"), Status::Ok);
    AddLayerWithColor(db, L"PIPES", 3);
    auto line = std::make_unique<Line>(Point3d(10, 10, 0), Point3d(20, 10, 0));
    ASSERT_EQ(line->SetLayer(L"PIPES"), Status::Ok);
    const ObjectId lineId = test::AppendToModelSpace(db, std::move(line));
    SetXDataOf(lineId, kXData);
    auto circle = std::make_unique<Circle>(Point3d(15, 15, 0), Vector3d::kZAxis, 2.0);
    ASSERT_EQ(circle->SetLayer(L"PIPES"), Status::Ok);
    const ObjectId circleId = test::AppendToModelSpace(db, std::move(circle));
    // Not in the list given to Wblock, so it must not appear: the new drawing has two entities.
    test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5, 5, 0)));

    // The base point is subtracted from the copies: (10, 10) goes to (0, 0), (20, 10) to (10, 0),
    // and the circle's centre (15, 15) to (5, 5). The source is not moved.
    auto written = db.Wblock({lineId, circleId}, Point3d(10, 10, 0));
    ASSERT_TRUE(written) << static_cast<int>(written.status());
    Database& part = *written;
    // The layer travels because the entities name it, the application because the line's extended
    // data does.
    EXPECT_EQ(LayerColor(part, L"PIPES"), 3);
    auto regapps = part.OpenForRead<RegAppTable>(part.RegAppTableId());
    EXPECT_TRUE(regapps->Has(L"KX_APP"));
    regapps.Close();

    const ObjectIdList entities = ModelSpaceEntities(part);
    ASSERT_EQ(entities.size(), 2u);
    auto copiedLine = part.OpenForRead<Line>(entities[0]);
    ASSERT_TRUE(copiedLine);
    EXPECT_EQ(copiedLine->Layer(), L"PIPES");
    ExpectPointNear(copiedLine->Start(), Point3d(0, 0, 0));
    ExpectPointNear(copiedLine->End(), Point3d(10, 0, 0));
    EXPECT_EQ(copiedLine->XData(), kXData);
    auto copiedCircle = part.OpenForRead<Circle>(entities[1]);
    ASSERT_TRUE(copiedCircle);
    ExpectPointNear(copiedCircle->Center(), Point3d(5, 5, 0));

    auto original = db.OpenForRead<Line>(lineId);
    ExpectPointNear(original->Start(), Point3d(10, 10, 0));
}

TEST(Wblock, BlockBecomesModelSpaceWithItsBase)
{
    Database db = Database::CreateDefault();
    const ObjectId block =
        AddBlock(db, L"VALVE", Entities(std::make_unique<Line>(Point3d(1, 1, 0), Point3d(2, 1, 0))),
                 Point3d(1, 1, 0));
    // Unlike the form with a list and a base point, this leaves the coordinates as they are. The
    // block's origin goes into $INSBASE instead, so the line still starts at (1, 1).
    auto written = db.Wblock(block);
    ASSERT_TRUE(written);
    const ObjectIdList entities = ModelSpaceEntities(*written);
    ASSERT_EQ(entities.size(), 1u);
    auto line = written->OpenForRead<Line>(entities[0]);
    ExpectPointNear(line->Start(), Point3d(1, 1, 0));
    auto base = written->HeaderVar(L"INSBASE");
    ASSERT_TRUE(base);
    ExpectPointNear(*PointOf(base->value), Point3d(1, 1, 0));
    EXPECT_EQ(db.Wblock(db.LayerTableId()).status(), Status::WrongKind);
}

Extents3d SummedEntityExtents(const Database& db)
{
    // The box starts empty and grows by each entity. In the part drawing below, the line gives (1,
    // 2)-(11, 2) and the circle shown at (11, 7) gives (10, 6)-(12, 8), together (1, 2)-(12, 8).
    Extents3d box;
    for (ObjectId id : ModelSpaceEntities(db)) {
        auto entity = db.OpenForRead<Entity>(id);
        auto extents = entity->GeomExtents();
        EXPECT_TRUE(extents);
        if (extents)
            box.AddExtents(*extents);
    }
    return box;
}

// A part drawing: layer PART (colour 5), a line on it, a reference to the nested block BOLT
// (a circle), and $INSBASE (1, 2, 0).
Database MakePartDrawing()
{
    Database part = Database::CreateDefault();
    AddLayerWithColor(part, L"PART", 5);
    EXPECT_EQ(part.SetHeaderVar(L"INSBASE", {10, Point3d(1, 2, 0)}), Status::Ok);
    // The block has to exist before the reference to it. The line is appended before the
    // reference, so the tests find the line at index 0 and the reference at 1.
    const ObjectId bolt = AddBlock(
        part, L"BOLT", Entities(std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0)));
    auto line = std::make_unique<Line>(Point3d(1, 2, 0), Point3d(11, 2, 0));
    EXPECT_EQ(line->SetLayer(L"PART"), Status::Ok);
    test::AppendToModelSpace(part, std::move(line));
    test::AppendToModelSpace(part, std::make_unique<BlockReference>(Point3d(11, 7, 0), bolt));
    return part;
}

TEST(Insert, SideDrawingBecomesABlockWithItsNestedBlocksAndLayers)
{
    Database part = MakePartDrawing();
    // Measured in the source before inserting, as the yardstick for the reference placed below.
    const Extents3d partBox = SummedEntityExtents(part);
    Database db = Database::CreateDefault();

    auto inserted = db.Insert(L"KK-TEST", part);
    ASSERT_TRUE(inserted) << static_cast<int>(inserted.status());
    EXPECT_EQ(BlockNamed(db, L"KK-TEST"), *inserted);
    EXPECT_EQ(LayerColor(db, L"PART"), 5);
    const ObjectId bolt = BlockNamed(db, L"BOLT");
    ASSERT_FALSE(bolt.IsNull());
    {
        auto block = db.OpenForRead<BlockRecord>(*inserted);
        // The source's $INSBASE becomes the block's origin, the point that a reference puts at its
        // position.
        ExpectPointNear(block->Origin(), Point3d(1, 2, 0));
        const ObjectIdList entities = block->EntityIds();
        ASSERT_EQ(entities.size(), 2u);
        auto nested = db.OpenForRead<BlockReference>(entities[1]);
        ASSERT_TRUE(nested);
        // The nested reference has to name the BOLT of this drawing; an id into the source would
        // lead nowhere once that drawing is gone.
        EXPECT_EQ(nested->BlockRecordId(), bolt);
    }

    const ObjectId reference = test::AppendToModelSpace(
        db, std::make_unique<BlockReference>(Point3d(100, 100, 0), *inserted));
    auto ref = db.OpenForRead<BlockReference>(reference);
    auto box = ref->GeomExtents();
    ASSERT_TRUE(box);
    // The reference puts the origin (1, 2) at (100, 100), an offset of (99, 98). The box (1,
    // 2)-(12, 8) therefore moves to (100, 100)-(111, 106).
    const Vector3d offset = Point3d(100, 100, 0) - Point3d(1, 2, 0);
    ExpectPointNear(box->Min(), partBox.Min() + offset);
    ExpectPointNear(box->Max(), partBox.Max() + offset);
    EXPECT_EQ(ModelSpaceEntities(part).size(), 2u);
}

TEST(Insert, ExistingBlockIsRedefined)
{
    Database db = Database::CreateDefault();
    const ObjectId old = AddBlock(
        db, L"KK-TEST", Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(50, 0, 0))));
    Database part = MakePartDrawing();
    auto inserted = db.Insert(L"KK-TEST", part);
    ASSERT_TRUE(inserted);
    // The record is kept and its content replaced, so references that already name the block show
    // the new content.
    EXPECT_EQ(*inserted, old);
    auto block = db.OpenForRead<BlockRecord>(old);
    EXPECT_EQ(block->EntityIds().size(), 2u);
    EXPECT_EQ(block->EntityIds(true).size(), 3u);  // the old line, erased

    EXPECT_EQ(db.Insert(L"", part).status(), Status::InvalidInput);
    // A drawing cannot be its own source, even under a name that is still free.
    EXPECT_EQ(db.Insert(L"SELF", db).status(), Status::InvalidInput);
}

// A block name both drawings have keeps this drawing's definition, also when the source's
// definition was erased before inserting (its references then find this drawing's block).
TEST(Insert, ThisDrawingsBlocksWinOverTheSources)
{
    for (const bool eraseInSource : {false, true}) {
        SCOPED_TRACE(eraseInSource ? "erased in the source" : "kept in the source");
        Database db = Database::CreateDefault();
        const ObjectId bolt = AddBlock(
            db, L"BOLT", Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(3, 0, 0))));
        Database part = MakePartDrawing();
        if (eraseInSource) {
            // Erasing leaves the source's reference pointing at an erased block, so there is no
            // definition to copy, and the name has to lead to this drawing's BOLT.
            auto sourceBolt = part.OpenForWrite<BlockRecord>(BlockNamed(part, L"BOLT"));
            ASSERT_EQ(sourceBolt->Erase(), Status::Ok);
        }
        auto inserted = db.Insert(L"KK-TEST", part);
        ASSERT_TRUE(inserted);
        auto block = db.OpenForRead<BlockRecord>(*inserted);
        ASSERT_EQ(block->EntityIds().size(), 2u);
        auto nested = db.OpenForRead<BlockReference>(block->EntityIds()[1]);
        ASSERT_TRUE(nested);
        EXPECT_EQ(nested->BlockRecordId(), bolt);
        auto kept = db.OpenForRead<BlockRecord>(bolt);
        ASSERT_EQ(kept->EntityIds().size(), 1u);
        // Opening as Line succeeds only for a line, so this shows that the circle from the source
        // did not get in.
        EXPECT_TRUE(db.OpenForRead<Line>(kept->EntityIds()[0]));
    }
}

TEST(Insert, MatrixMergesModelSpaceTransformed)
{
    Database db = Database::CreateDefault();
    Database part = MakePartDrawing();
    // This form makes no block: the entities go straight into model space, moved by the matrix
    // alone. $INSBASE (1, 2) has no effect, as (1, 2) goes to (1, 12) and (11, 7) to (11, 17).
    ASSERT_EQ(db.Insert(Matrix3d::Translation(Vector3d(0, 10, 0)), part), Status::Ok);
    const ObjectIdList entities = ModelSpaceEntities(db);
    ASSERT_EQ(entities.size(), 2u);
    auto line = db.OpenForRead<Line>(entities[0]);
    ExpectPointNear(line->Start(), Point3d(1, 12, 0));
    auto ref = db.OpenForRead<BlockReference>(entities[1]);
    EXPECT_EQ(ref->BlockRecordId(), BlockNamed(db, L"BOLT"));
    ExpectPointNear(ref->Position(), Point3d(11, 17, 0));
}

// The destination has layer PIPES (colour 1) and block BOLT (a line); the source has PIPES
// (colour 3) and BOLT (a circle), and a reference to BOLT on PIPES is copied.
TEST(WblockClone, DuplicateRecordsFollowTheChosenRule)
{
    // Each row gives one rule with the state expected afterwards. The copy's layer and PIPES are
    // listed separately because they are the same record under Ignore and Replace but two records
    // under MangleName.
    struct Case {
        const char* name;
        DuplicateRecords rule;
        bool mangledTaken;      // "$0$..." exists in the destination already
        const wchar_t* layer;   // the copy's layer
        int layerColor;         // the copy's layer's colour
        int pipesColor;         // PIPES in the destination after
        const wchar_t* block;   // the copy's block
        bool blockHoldsCircle;  // the copy's block shows the source's content
        bool boltHoldsCircle;   // BOLT in the destination after
    };
    const Case cases[] = {
        {"ignore", DuplicateRecords::Ignore, false, L"PIPES", 1, 1, L"BOLT", false, false},
        {"replace", DuplicateRecords::Replace, false, L"PIPES", 3, 3, L"BOLT", true, true},
        {"mangle", DuplicateRecords::MangleName, false, L"$0$PIPES", 3, 1, L"$0$BOLT", true, false},
        {"mangle again", DuplicateRecords::MangleName, true, L"$1$PIPES", 3, 1, L"$1$BOLT", true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database source = Database::CreateDefault();
        AddLayerWithColor(source, L"PIPES", 3);
        const ObjectId sourceBolt =
            AddBlock(source, L"BOLT",
                     Entities(std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0)));
        auto ref = std::make_unique<BlockReference>(Point3d(5, 5, 0), sourceBolt);
        ASSERT_EQ(ref->SetLayer(L"PIPES"), Status::Ok);
        const ObjectId refId = test::AppendToModelSpace(source, std::move(ref));

        Database destination = Database::CreateDefault();
        AddLayerWithColor(destination, L"PIPES", 1);
        AddBlock(destination, L"BOLT",
                 Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
        if (c.mangledTaken) {
            // Colour 2 differs from both PIPES colours, 1 and 3, so a copy put on this layer would
            // be noticed. With $0$ taken, the copies' records become $1$PIPES and $1$BOLT.
            AddLayerWithColor(destination, L"$0$PIPES", 2);
            AddBlock(destination, L"$0$BOLT", {});
        }

        IdMapping mapping;
        // The method is called on the source; the destination is given only through the id of the
        // new owner.
        ASSERT_EQ(source.WblockCloneObjects({refId}, destination.ModelSpaceId(), mapping, c.rule),
                  Status::Ok);
        auto copy = destination.OpenForRead<BlockReference>(mapping.Find(refId)->value);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Layer(), c.layer);
        EXPECT_EQ(LayerColor(destination, c.layer), c.layerColor);
        EXPECT_EQ(LayerColor(destination, L"PIPES"), c.pipesColor);
        EXPECT_EQ(copy->BlockName(), c.block);
        // The name and the id must agree, since a right name alone would not show which block the
        // copy draws.
        EXPECT_EQ(copy->BlockRecordId(), BlockNamed(destination, c.block));

        auto copiedBlock = destination.OpenForRead<BlockRecord>(copy->BlockRecordId());
        ASSERT_TRUE(copiedBlock);
        ASSERT_EQ(copiedBlock->EntityIds().size(), 1u);
        // Opening fails when the entity is of another kind, so the conversion to bool asks whether
        // the block holds the source's circle or the destination's line.
        EXPECT_EQ(static_cast<bool>(destination.OpenForRead<Circle>(copiedBlock->EntityIds()[0])),
                  c.blockHoldsCircle);
        auto bolt = destination.OpenForRead<BlockRecord>(BlockNamed(destination, L"BOLT"));
        ASSERT_EQ(bolt->EntityIds().size(), 1u);
        EXPECT_EQ(static_cast<bool>(destination.OpenForRead<Circle>(bolt->EntityIds()[0])),
                  c.boltHoldsCircle);
    }
}

// A text in style ROMANS on layer HIDDEN_LINES, whose linetype is DASHED: the copy needs all three.
TEST(WblockClone, CopiesTextStylesAndTheLinetypesOfLayers)
{
    Database source = Database::CreateDefault();
    ObjectId style;
    {
        // The linetype is added before a layer names it, and the style before the text takes its
        // id. The scope closes both tables before further records are opened.
        auto linetypes = source.OpenForWrite<LinetypeTable>(source.LinetypeTableId());
        ASSERT_TRUE(linetypes->Add(std::make_unique<LinetypeRecord>(L"DASHED")));
        auto styles = source.OpenForWrite<TextStyleTable>(source.TextStyleTableId());
        auto added = styles->Add(std::make_unique<TextStyleRecord>(L"ROMANS"));
        ASSERT_TRUE(added);
        style = *added;
    }
    const ObjectId layer = AddLayer(source, L"HIDDEN_LINES");
    {
        auto record = source.OpenForWrite<LayerRecord>(layer);
        ASSERT_EQ(record->SetLinetype(L"DASHED"), Status::Ok);
    }
    auto text = std::make_unique<Text>(Point3d(0, 0, 0), L"PUMP", 2.5);
    ASSERT_EQ(text->SetLayer(L"HIDDEN_LINES"), Status::Ok);
    const ObjectId textId = test::AppendToModelSpace(source, std::move(text));
    {
        // The style is given as an id, so it is set once the text is in the drawing that owns the
        // style.
        auto placed = source.OpenForWrite<Text>(textId);
        ASSERT_EQ(placed->SetTextStyleId(style), Status::Ok);
    }

    Database destination = Database::CreateDefault();
    IdMapping mapping;
    ASSERT_EQ(source.WblockCloneObjects({textId}, destination.ModelSpaceId(), mapping,
                                        DuplicateRecords::Ignore),
              Status::Ok);
    auto copy = destination.OpenForRead<Text>(mapping.Find(textId)->value);
    ASSERT_TRUE(copy);
    auto styles = destination.OpenForRead<TextStyleTable>(destination.TextStyleTableId());
    auto copiedStyle = styles->GetId(L"ROMANS");
    ASSERT_TRUE(copiedStyle);
    EXPECT_EQ(copy->TextStyleId(), *copiedStyle);
    // The style was not in the list but was copied because the text needs it, and the mapping
    // records it like the copy of the text.
    EXPECT_EQ(mapping.Find(style)->value, *copiedStyle);
    auto copiedLayer = destination.OpenForRead<LayerRecord>(copy->LayerId());
    ASSERT_TRUE(copiedLayer);
    EXPECT_EQ(copiedLayer->Name(), L"HIDDEN_LINES");
    // The chain has two steps, text to layer and layer to linetype. The layer holds its linetype
    // by name here, so the destination's table must have that name as well.
    EXPECT_EQ(copiedLayer->Linetype(), L"DASHED");
    auto linetypes = destination.OpenForRead<LinetypeTable>(destination.LinetypeTableId());
    EXPECT_TRUE(linetypes->Has(L"DASHED"));
}

TEST(WblockClone, RefusesTheSameDrawingAndForeignIds)
{
    Database db = Database::CreateDefault();
    Database other = Database::CreateDefault();
    const ObjectId line =
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    IdMapping mapping;
    // Three refusals follow: source and destination are the same drawing; the line is not in the
    // drawing asked to copy it; the new owner is a table and not a block.
    EXPECT_EQ(db.WblockCloneObjects({line}, db.ModelSpaceId(), mapping, DuplicateRecords::Ignore),
              Status::InvalidInput);
    EXPECT_EQ(
        other.WblockCloneObjects({line}, db.ModelSpaceId(), mapping, DuplicateRecords::Ignore),
        Status::InvalidInput);
    EXPECT_EQ(
        db.WblockCloneObjects({line}, other.LayerTableId(), mapping, DuplicateRecords::Ignore),
        Status::WrongKind);
}

// The source has both PIPES (colour 3) and $0$PIPES (colour 4), the destination PIPES: under
// MangleName the first comes in as $0$PIPES and the second, finding that taken, as $0$$0$PIPES.
// Each copy stays on the layer its own source layer became, texts (whose fields are translated)
// as well as lines.
TEST(WblockClone, ACopysLayerIsMappedOnceUnderMangledNames)
{
    Database source = Database::CreateDefault();
    AddLayerWithColor(source, L"PIPES", 3);
    AddLayerWithColor(source, L"$0$PIPES", 4);
    ObjectIdList ids;
    // Puts a text and then a line on each layer, the order that the expected names follow: two
    // entries for the first layer, two for the second.
    for (const wchar_t* layer : {L"PIPES", L"$0$PIPES"}) {
        auto text = std::make_unique<Text>(Point3d(0, 0, 0), L"PUMP", 2.5);
        ASSERT_EQ(text->SetLayer(layer), Status::Ok);
        ids.push_back(test::AppendToModelSpace(source, std::move(text)));
        auto line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
        ASSERT_EQ(line->SetLayer(layer), Status::Ok);
        ids.push_back(test::AppendToModelSpace(source, std::move(line)));
    }
    Database destination = Database::CreateDefault();
    AddLayerWithColor(destination, L"PIPES", 1);
    IdMapping mapping;
    ASSERT_EQ(source.WblockCloneObjects(ids, destination.ModelSpaceId(), mapping,
                                        DuplicateRecords::MangleName),
              Status::Ok);
    // Mapping a copy twice would show here: one already on $0$PIPES would be taken for an entity
    // of the source layer with that name and moved on to $0$$0$PIPES. The first two entries rule
    // that out.
    const wchar_t* expected[] = {L"$0$PIPES", L"$0$PIPES", L"$0$$0$PIPES", L"$0$$0$PIPES"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        auto copy = destination.OpenForRead<Entity>(mapping.Find(ids[i])->value);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Layer(), expected[i]);
    }
    // The colours tell which source layer became which: 3 came from PIPES and 4 from $0$PIPES,
    // while the destination's own PIPES keeps 1.
    EXPECT_EQ(LayerColor(destination, L"$0$PIPES"), 3);
    EXPECT_EQ(LayerColor(destination, L"$0$$0$PIPES"), 4);
    EXPECT_EQ(LayerColor(destination, L"PIPES"), 1);
}

// Every appended, opened-for-modify and modified notice of a drawing, by object.
class ChangeRecorder : public DatabaseReactor {
public:
    void OnObjectAppended(const Database&, const DbObject& o) override { Add(o, "appended"); }
    void OnObjectOpenedForModify(const Database&, const DbObject& o) override
    {
        Add(o, "opened for modify");
    }
    void OnObjectModified(const Database&, const DbObject& o) override { Add(o, "modified"); }
    // The events of one object are kept in the order they arrive, so a test can compare the whole
    // sequence and not just the count. The keys are ids, which can be used after the notice has
    // ended.
    std::map<ObjectId, std::vector<std::string>> events;

private:
    void Add(const DbObject& o, const char* what) { events[o.Id()].push_back(what); }
};

// A source drawing of entities whose fields hold only values besides their layer and linetype:
// a line on "Pipes" in DASHED, colour 5, weight 0.50 with extended data and an extension
// dictionary whose record points at a circle on "Pipes", and a point on "0".
struct PlainSource {
    PlainSource()
    {
        // GoogleTest's ASSERT macros cannot be used in a constructor, so the set-up is checked
        // with EXPECT throughout.
        EXPECT_EQ(RegisterApp(db, L"KX_APP"), Status::Ok);
        AddLayerWithColor(db, L"Pipes", 3);
        {
            auto linetypes = db.OpenForWrite<LinetypeTable>(db.LinetypeTableId());
            EXPECT_TRUE(linetypes->Add(std::make_unique<LinetypeRecord>(L"DASHED")));
        }
        auto lineEntity = std::make_unique<Line>(Point3d(1, 2, 0), Point3d(4, 6, 0));
        EXPECT_EQ(lineEntity->SetLayer(L"Pipes"), Status::Ok);
        EXPECT_EQ(lineEntity->SetLinetype(L"DASHED"), Status::Ok);
        EXPECT_EQ(lineEntity->SetColorIndex(5), Status::Ok);
        EXPECT_EQ(lineEntity->SetLineWeight(LineWeight::W050), Status::Ok);
        line = test::AppendToModelSpace(db, std::move(lineEntity));
        // The helper opens the line for writing and closes it again, so this comes before the line
        // is opened and held below.
        SetXDataOf(line, kXData);
        auto circleEntity = std::make_unique<Circle>(Point3d(9, 9, 0), Vector3d::kZAxis, 2.0);
        EXPECT_EQ(circleEntity->SetLayer(L"Pipes"), Status::Ok);
        circle = test::AppendToModelSpace(db, std::move(circleEntity));
        point = test::AppendToModelSpace(db, std::make_unique<PointEntity>(Point3d(7, 0, 0)));
        auto opened = db.OpenForWrite<Line>(line);
        EXPECT_EQ(opened->CreateExtensionDictionary(), Status::Ok);
        auto dict = db.OpenForWrite<Dictionary>(opened->ExtensionDictionary());
        auto record = std::make_unique<XRecord>();
        // The record needs the circle's id, which exists only after the circle is appended. In the
        // destination this pointer must lead to the circle's copy.
        EXPECT_EQ(record->SetData({{330, circle}}), Status::Ok);
        EXPECT_TRUE(dict->SetAt(L"KX_LINK", std::move(record)));
    }

    Database db = Database::CreateDefault();
    ObjectId line;
    ObjectId circle;
    ObjectId point;
};

// What the record in the extension dictionary of the line's copy points at.
ObjectId LinkOfCopy(const Database& destination, ObjectId copiedLine)
{
    // A missing step gives a null id, which differs from the ids the tests expect and so fails
    // their comparison without ending the process. The function serves for the source drawing too.
    auto line = destination.OpenForRead<Line>(copiedLine);
    if (!line)
        return {};
    auto dict = destination.OpenForRead<Dictionary>(line->ExtensionDictionary());
    if (!dict)
        return {};
    auto recordId = dict->GetAt(L"KX_LINK");
    if (!recordId)
        return {};
    auto record = destination.OpenForRead<XRecord>(*recordId);
    return record && !record->Data().empty() ? IdOf(record->Data()[0].value).value_or(ObjectId{})
                                             : ObjectId{};
}

// The destination has PIPES (colour 1): kept under Ignore, and "Pipes" added as "$0$Pipes" under
// MangleName. Either way the copies keep their geometry, colour, weight, linetype, extended data
// and extension dictionary, with fresh handles and the record pointing at the circle's copy.
TEST(WblockClone, PlainCopiesTakeTheDestinationsRecordsAndKeepTheirData)
{
    struct Case {
        const char* name;
        DuplicateRecords rule;
        const wchar_t* layer;  // the copies' layer
        int layerColor;
    };
    // Pipes matches the destination's PIPES, as case is ignored. Under Ignore the copies report
    // the existing spelling PIPES with colour 1; under MangleName the prefix goes before the
    // source's spelling, giving $0$Pipes with colour 3.
    const Case cases[] = {
        {"ignore", DuplicateRecords::Ignore, L"PIPES", 1},
        {"mangle", DuplicateRecords::MangleName, L"$0$Pipes", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainSource source;
        Database destination = Database::CreateDefault();
        AddLayerWithColor(destination, L"PIPES", 1);
        // The copies go into a block other than model space, to show that the given owner is used.
        const ObjectId block = AddBlock(destination, L"PART", {});
        IdMapping mapping;
        ASSERT_EQ(source.db.WblockCloneObjects({source.line, source.circle, source.point}, block,
                                               mapping, c.rule),
                  Status::Ok);
        // Empty after a call that does not defer: no copy is left waiting for its ids to be
        // translated.
        EXPECT_TRUE(mapping.UntranslatedKeys().empty());
        const ObjectId lineCopy = mapping.Find(source.line)->value;
        const ObjectId circleCopy = mapping.Find(source.circle)->value;
        const ObjectId pointCopy = mapping.Find(source.point)->value;

        auto line = destination.OpenForRead<Line>(lineCopy);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->BlockId(), block);
        EXPECT_EQ(line->Layer(), c.layer);
        EXPECT_EQ(LayerColor(destination, c.layer), c.layerColor);
        EXPECT_EQ(line->LayerId(), LayerNamed(destination, c.layer));
        EXPECT_EQ(line->Linetype(), L"DASHED");
        EXPECT_EQ(line->ColorIndex(), 5);
        EXPECT_EQ(line->GetLineWeight(), LineWeight::W050);
        ExpectPointNear(line->Start(), Point3d(1, 2, 0));
        ExpectPointNear(line->End(), Point3d(4, 6, 0));
        EXPECT_EQ(line->XData(), kXData);
        line.Close();
        auto circle = destination.OpenForRead<Circle>(circleCopy);
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->Layer(), c.layer);
        EXPECT_DOUBLE_EQ(circle->Radius(), 2.0);
        circle.Close();
        auto point = destination.OpenForRead<PointEntity>(pointCopy);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->Layer(), L"0");
        point.Close();
        EXPECT_EQ(LinkOfCopy(destination, lineCopy), circleCopy);

        std::vector<Handle> handles;
        for (ObjectId copy : {lineCopy, circleCopy, pointCopy}) {
            auto opened = destination.OpenForRead<Entity>(copy);
            ASSERT_TRUE(opened);
            // Each handle has to lead back to its own copy and differ from those before it; two
            // copies sharing a handle would make the look-up ambiguous.
            auto byHandle = destination.IdFromHandle(opened->GetHandle());
            ASSERT_TRUE(byHandle);
            EXPECT_EQ(*byHandle, copy);
            EXPECT_EQ(std::count(handles.begin(), handles.end(), opened->GetHandle()), 0);
            handles.push_back(opened->GetHandle());
        }
        auto original = source.db.OpenForRead<Line>(source.line);
        EXPECT_EQ(original->Layer(), L"Pipes");
        // The source's record must still point at the source's circle, since translation is meant
        // for the copies alone.
        EXPECT_EQ(LinkOfCopy(source.db, source.line), source.circle);
    }
}

// Translating a copy changes it, whether or not a field had to be rewritten: the drawing hears
// of each copy appended, then opened for modify and modified, and each copy leaves two undo
// records (its block's change when it was added, and its own).
TEST(WblockClone, EachCopyIsChangedOnceAfterItIsAdded)
{
    PlainSource source;
    Database destination = Database::CreateDefault();
    const ObjectId block = AddBlock(destination, L"PART", {});
    // The records the copies need are copied by a first call.
    IdMapping first;
    // Adding the layer Pipes during the measured call could leave undo records of its own and
    // raise the difference counted below. The second call uses a new mapping, so the circle is
    // copied again while its layer is already there.
    ASSERT_EQ(source.db.WblockCloneObjects({source.circle}, block, first, DuplicateRecords::Ignore),
              Status::Ok);
    ChangeRecorder recorder;
    destination.AddReactor(&recorder);
    const std::uint64_t undoBefore = UndoRecordCount(destination);
    IdMapping mapping;
    ASSERT_EQ(source.db.WblockCloneObjects({source.circle, source.point}, block, mapping,
                                           DuplicateRecords::Ignore),
              Status::Ok);
    // The recorder is declared after the drawing and so is destroyed before it; it must not stay
    // registered.
    destination.RemoveReactor(&recorder);
    // Two copies with two records each: 2 * 2 = 4.
    EXPECT_EQ(UndoRecordCount(destination) - undoBefore, 4u);
    const std::vector<std::string> expected{"appended", "opened for modify", "modified"};
    for (ObjectId sourceId : {source.circle, source.point})
        EXPECT_EQ(recorder.events[mapping.Find(sourceId)->value], expected);
}

// A copy lands on a layer the destination has locked: copying is not editing, so it is
// translated all the same and the layer stays locked.
TEST(WblockClone, CopiesOntoALockedLayerOfTheDestination)
{
    PlainSource source;
    Database destination = Database::CreateDefault();
    // The third argument locks the layer; the last check reads the lock back.
    const ObjectId locked = AddLayer(destination, L"PIPES", true);
    IdMapping mapping;
    ASSERT_EQ(source.db.WblockCloneObjects({source.line, source.circle},
                                           destination.ModelSpaceId(), mapping,
                                           DuplicateRecords::Ignore),
              Status::Ok);
    for (ObjectId sourceId : {source.line, source.circle}) {
        auto copy = destination.OpenForRead<Entity>(mapping.Find(sourceId)->value);
        ASSERT_TRUE(copy);
        // The copies are on the very layer that is locked, not on a new one, because Ignore
        // matches Pipes to PIPES.
        EXPECT_EQ(copy->LayerId(), locked);
    }
    EXPECT_EQ(LinkOfCopy(destination, mapping.Find(source.line)->value),
              mapping.Find(source.circle)->value);
    auto layer = destination.OpenForRead<LayerRecord>(locked);
    EXPECT_TRUE(layer->IsLocked());
}

// Calls deferring translation leave their copies to the last call, which translates them all:
// the line copied first points at the circle copied last, and every copy is changed once, by
// the last call.
TEST(WblockClone, TheLastCallTranslatesTheCopiesOfDeferredOnes)
{
    PlainSource source;
    Database destination = Database::CreateDefault();
    IdMapping mapping;
    ASSERT_EQ(source.db.WblockCloneObjects({source.line, source.point},
                                           destination.ModelSpaceId(), mapping,
                                           DuplicateRecords::Ignore, true),
              Status::Ok);
    EXPECT_FALSE(mapping.UntranslatedKeys().empty());
    // The record was copied with its id unchanged, so until the last call it points into the
    // source drawing.
    EXPECT_EQ(LinkOfCopy(destination, mapping.Find(source.line)->value), source.circle);

    ChangeRecorder recorder;
    // Attached after the first call, so the appending of the line and the point is not heard. What
    // it records about them comes from the last call.
    destination.AddReactor(&recorder);
    // The same mapping has to be passed, because it holds the copies still to be translated.
    ASSERT_EQ(source.db.WblockCloneObjects({source.circle}, destination.ModelSpaceId(), mapping,
                                           DuplicateRecords::Ignore),
              Status::Ok);
    destination.RemoveReactor(&recorder);
    EXPECT_TRUE(mapping.UntranslatedKeys().empty());
    const ObjectId circleCopy = mapping.Find(source.circle)->value;
    EXPECT_EQ(LinkOfCopy(destination, mapping.Find(source.line)->value), circleCopy);
    const std::vector<std::string> changed{"opened for modify", "modified"};
    EXPECT_EQ(recorder.events[mapping.Find(source.line)->value], changed);
    EXPECT_EQ(recorder.events[mapping.Find(source.point)->value], changed);
    const std::vector<std::string> added{"appended", "opened for modify", "modified"};
    // The circle is added and translated in the same call, so it has all three notices.
    EXPECT_EQ(recorder.events[circleCopy], added);
}

}  // namespace
}  // namespace host
