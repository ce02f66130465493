/*
 * Checks the naming rules of a drawing's symbol tables and the behaviour of the records in them,
 * each test on a fresh default database where it needs one. A record enters through its table's
 * Add, which judges its name and kind and returns an id. Renaming and erasing then go through the
 * opened record, and the table's look-ups and counts must follow. Blocks add numbered anonymous
 * names and the appending of entities; dimension styles add typed variables. No table handle is
 * held open here while a record is renamed or erased, an order to keep in new tests.
 */
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/tests/db_test_support.h"

#include <string>
#include <vector>

namespace host {
namespace {

TEST(SymbolTable, NamesCompareIgnoringCase)
{
    Database db = Database::CreateDefault();
    const ObjectId pipes = test::AddLayer(db, L"Pipes");
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    EXPECT_TRUE(table->Has(L"PIPES"));
    EXPECT_EQ(*table->GetId(L"pipes"), pipes);
    EXPECT_EQ(table->GetId(L"Ducts").status(), Status::KeyNotFound);
    auto duplicate = table->Add(std::make_unique<LayerRecord>(L"PIPES"));
    EXPECT_EQ(duplicate.status(), Status::DuplicateKey);
    // The table takes its records through a common base type, so a linetype offered to the layer
    // table is only caught at run time.
    EXPECT_EQ(table->Add(std::make_unique<LinetypeRecord>(L"Dashed")).status(), Status::WrongKind);
    for (const wchar_t* bad : {L"", L"a<b", L"a:b", L"a*b", L"a|b"}) {
        SCOPED_TRACE(ToUtf8(bad));
        EXPECT_EQ(table->Add(std::make_unique<LayerRecord>(bad)).status(), Status::InvalidInput);
    }
    // The rule bans particular characters, not everything outside ASCII.
    EXPECT_TRUE(table->Add(std::make_unique<LayerRecord>(L"ダクト")));
}

// A drawing's own names stay as the file spells them; only names that cannot stand on a line of
// a DXF file are refused. Renaming keeps to the rules commands follow.
TEST(SymbolTable, NamesFromAFileAreKeptAsSpelled)
{
    Database db = Database::CreateDefault();
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    // Each name is tried twice, once under the rules for commands and once as coming from a file,
    // with the status expected of each.
    struct Case { const wchar_t* name; Status fromCommand; Status fromFile; };
    const Case cases[] = {
        {L"A?B", Status::InvalidInput, Status::Ok},
        {L"x|y=z", Status::InvalidInput, Status::Ok},
        {L"Walls, north", Status::InvalidInput, Status::Ok},
        {L"", Status::InvalidInput, Status::InvalidInput},
        {L"two\nlines", Status::InvalidInput, Status::InvalidInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        // This refusal must leave no trace in the table. The same name is added again next, and a
        // leftover would turn the expected Ok into DuplicateKey.
        EXPECT_EQ(table->Add(std::make_unique<LayerRecord>(c.name)).status(), c.fromCommand);
        auto added = table->Add(std::make_unique<LayerRecord>(c.name), {}, NameSource::File);
        ASSERT_EQ(added.status(), c.fromFile);
        if (added) {
            EXPECT_EQ(OpenForRead<LayerRecord>(*added)->Name(), c.name);
            EXPECT_TRUE(table->Has(c.name));
        }
    }
    // The write handle is given up before the next line opens the same table for reading.
    table.Close();
    auto kept = db.OpenForWrite<LayerRecord>(*db.OpenForRead<LayerTable>(db.LayerTableId())->GetId(L"A?B"));
    EXPECT_EQ(kept->SetName(L"C?D"), Status::InvalidInput);
}

TEST(SymbolTable, RenamingKeepsNamesUnique)
{
    Database db = Database::CreateDefault();
    const ObjectId a = test::AddLayer(db, L"A");
    test::AddLayer(db, L"B");
    auto layer = OpenForWrite<LayerRecord>(a);
    // The new name collides with layer B although the case differs. The next rename shows that the
    // uniqueness check has to leave out the record being renamed, or a layer could never change
    // the case of its own name.
    EXPECT_EQ(layer->SetName(L"b"), Status::DuplicateKey);
    EXPECT_EQ(layer->SetName(L"a"), Status::Ok);  // its own name in another case
    EXPECT_EQ(layer->SetName(L"C"), Status::Ok);
    layer.Close();
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    // The id stays the same through renames. The new name must lead to it and the old one to
    // nothing, so the table's look-up has to drop one entry and gain the other.
    EXPECT_EQ(*table->GetId(L"c"), a);
    EXPECT_FALSE(table->Has(L"A"));
}

TEST(SymbolTable, ErasedRecordsFreeTheirNames)
{
    Database db = Database::CreateDefault();
    const ObjectId old = test::AddLayer(db, L"Temp");
    ASSERT_EQ(OpenForWrite(old)->Erase(), Status::Ok);
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    EXPECT_FALSE(table->Has(L"Temp"));
    // The second argument lets the look-up return erased records as well; without it only live
    // ones are found.
    EXPECT_EQ(*table->GetId(L"Temp", true), old);
    // An erased record no longer blocks its name, so a second layer may take it. From then on the
    // first cannot come back under that name.
    auto again = table->Add(std::make_unique<LayerRecord>(L"Temp"));
    ASSERT_TRUE(again);
    table.Close();
    EXPECT_EQ(OpenForWrite(old, true)->Erase(false), Status::DuplicateKey);  // name taken meanwhile
}

TEST(SymbolTable, LookUpsWithErasedRecordsFollowErasingRenamingAndUnerasing)
{
    Database db = Database::CreateDefault();
    const ObjectId old = test::AddLayer(db, L"Temp");
    ASSERT_EQ(OpenForWrite(old)->Erase(), Status::Ok);
    {
        auto record = OpenForWrite<LayerRecord>(old, true);
        // An erased record can still be opened, by passing true, and renamed. The look-up that
        // includes erased records must then forget the old name and know the new one, while the
        // plain look-up still finds neither.
        ASSERT_EQ(record->SetName(L"Gone"), Status::Ok);  // renamed while erased
    }
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    EXPECT_FALSE(table->GetId(L"Temp", true));
    EXPECT_EQ(*table->GetId(L"gone", true), old);
    EXPECT_FALSE(table->GetId(L"Gone"));
    table.Close();
    // Undoing the erase brings the record back under the name it was given while erased, and both
    // look-ups must agree on it.
    ASSERT_EQ(OpenForWrite(old, true)->Erase(false), Status::Ok);
    table = db.OpenForRead<LayerTable>(db.LayerTableId());
    EXPECT_EQ(*table->GetId(L"Gone"), old);
    EXPECT_EQ(*table->GetId(L"Gone", true), old);
    table.Close();
    // Erasing a second time checks that the return to life left the table able to file the record
    // among the erased ones again.
    ASSERT_EQ(OpenForWrite(old)->Erase(), Status::Ok);
    table = db.OpenForRead<LayerTable>(db.LayerTableId());
    EXPECT_EQ(*table->GetId(L"Gone", true), old);
}

// The count follows adding, erasing, renaming while erased and unerasing, and is always the
// length of the live record list.
TEST(BlockTable, RecordCountIsTheNumberOfLiveRecords)
{
    Database db = Database::CreateDefault();
    // Every call also compares the count with the length of the record list. The table handle is
    // released on return, so the caller can change records straight after.
    const auto count = [&db] {
        auto blocks = db.OpenForRead<BlockTable>(db.BlockTableId());
        EXPECT_EQ(blocks->RecordCount(), blocks->Records().size());
        return blocks->RecordCount();
    };
    // The expected values are all relative to this one, so the test does not depend on how many
    // blocks a default drawing holds.
    const std::size_t start = count();
    EXPECT_GE(start, 2u) << "model and paper space";
    ObjectId named, anonymous;
    {
        auto blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
        named = *blocks->Add(std::make_unique<BlockRecord>(L"RBL-0001"));
        anonymous = *blocks->Add(std::make_unique<BlockRecord>(L"*U"));
    }
    EXPECT_EQ(count(), start + 2);
    ASSERT_EQ(OpenForWrite(named)->Erase(), Status::Ok);
    EXPECT_EQ(count(), start + 1);
    // Renaming touches the table's name look-up, and must not bring the erased block back into the
    // count: it stays at start + 1 until the erase is undone.
    ASSERT_EQ(OpenForWrite<BlockRecord>(named, true)->SetName(L"RBL-0002"), Status::Ok);
    EXPECT_EQ(count(), start + 1) << "renamed while erased";
    ASSERT_EQ(OpenForWrite(named, true)->Erase(false), Status::Ok);
    EXPECT_EQ(count(), start + 2);
    ASSERT_EQ(OpenForWrite(anonymous)->Erase(), Status::Ok);
    ASSERT_EQ(OpenForWrite(named)->Erase(), Status::Ok);
    EXPECT_EQ(count(), start);
}

TEST(BlockTable, AnonymousNumbersSkipTheNamesOfErasedBlocks)
{
    Database db = Database::CreateDefault();
    auto blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto ahead = blocks->Add(std::make_unique<BlockRecord>(L"*U3"));  // as a file may hold it
    ASSERT_TRUE(ahead);
    blocks.Close();
    ASSERT_EQ(OpenForWrite(*ahead)->Erase(), Status::Ok);
    std::vector<std::wstring> names;
    blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
    // Numbers 1 and 2 are free, 3 is held by the erased block, so the four additions get 1, 2, 4
    // and 5.
    for (int i = 0; i < 4; ++i) {
        auto added = blocks->Add(std::make_unique<BlockRecord>(L"*U"));
        ASSERT_TRUE(added);
        names.push_back(OpenForRead<BlockRecord>(*added)->Name());
    }
    // *U3 stays the erased block's, so that undoing its erase finds its name free.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"*U1", L"*U2", L"*U4", L"*U5"}));
}

TEST(SymbolTable, RecordsTheDrawingNeedsCannotBeErased)
{
    Database db = Database::CreateDefault();
    struct Case {
        DatabaseRoot table;
        const wchar_t* name;
    };
    const Case cases[] = {
        {DatabaseRoot::LayerTable, L"0"},          {DatabaseRoot::LinetypeTable, L"Continuous"},
        {DatabaseRoot::LinetypeTable, L"ByLayer"}, {DatabaseRoot::BlockTable, L"*Model_Space"},
        {DatabaseRoot::BlockTable, L"*Paper_Space"}, {DatabaseRoot::TextStyleTable, L"Standard"},
        {DatabaseRoot::RegAppTable, L"ACAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        // Opening through the base type lets one loop serve tables of every kind.
        auto id = db.OpenForRead<SymbolTable>(db.RootId(c.table))->GetId(c.name);
        ASSERT_TRUE(id);
        EXPECT_EQ(OpenForWrite(*id)->Erase(), Status::Refused);
    }
    const ObjectId current = test::AddLayer(db, L"Current");
    // An ordinary layer becomes protected by being the current one, not by its name.
    ASSERT_EQ(db.SetCurrentLayer(current), Status::Ok);
    EXPECT_EQ(OpenForWrite(current)->Erase(), Status::Refused);
}

TEST(BlockTable, AnonymousNamesAreNumbered)
{
    Database db = Database::CreateDefault();
    auto blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
    // One count serves all the letters: *U takes 1, the lower-case *u takes 2 and is stored in
    // upper case, and *D takes 3. A name that already has a number is kept as it is.
    auto first = blocks->Add(std::make_unique<BlockRecord>(L"*U"));
    auto second = blocks->Add(std::make_unique<BlockRecord>(L"*u"));
    auto dimension = blocks->Add(std::make_unique<BlockRecord>(L"*D"));
    auto stored = blocks->Add(std::make_unique<BlockRecord>(L"*U7"));  // a name from a file
    ASSERT_TRUE(first && second && dimension && stored);
    blocks.Close();
    struct Case {
        ObjectId id;
        const wchar_t* name;
    };
    const Case cases[] = {{*first, L"*U1"}, {*second, L"*U2"}, {*dimension, L"*D3"}, {*stored, L"*U7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        auto block = OpenForRead<BlockRecord>(c.id);
        EXPECT_EQ(block->Name(), c.name);
        EXPECT_TRUE(block->IsAnonymous());
        EXPECT_FALSE(block->IsLayout());
    }
    // An erased temporary block's number is not given again.
    ASSERT_EQ(OpenForWrite(*second)->Erase(), Status::Ok);
    blocks = db.OpenForWrite<BlockTable>(db.BlockTableId());
    // The count stands at 3, so the next number is 4. The 2 of the erased block is not reused, and
    // the stored *U7 has not pushed the count on to 8.
    EXPECT_EQ(OpenForRead<BlockRecord>(*blocks->Add(std::make_unique<BlockRecord>(L"*U")))->Name(), L"*U4");
    // The layout blocks' names start with an asterisk too, so that character alone does not make a
    // block anonymous.
    EXPECT_FALSE(OpenForRead<BlockRecord>(db.ModelSpaceId())->IsAnonymous());
    EXPECT_TRUE(OpenForRead<BlockRecord>(db.PaperSpaceId())->IsLayout());
}

TEST(BlockRecord, AppendsEntitiesAndCreatesMissingLayers)
{
    Database db = Database::CreateDefault();
    auto line = std::make_unique<Line>();
    ASSERT_EQ(line->SetLayer(L"NewLayer"), Status::Ok);  // outside a drawing any name is kept
    // Appending is the moment the layer name is looked up, and a missing layer is created in the
    // table.
    const ObjectId id = test::AppendToModelSpace(db, std::move(line));
    EXPECT_TRUE(db.OpenForRead<LayerTable>(db.LayerTableId())->Has(L"NewLayer"));
    EXPECT_EQ(OpenForRead<Entity>(id)->BlockId(), db.ModelSpaceId());

    auto dashed = std::make_unique<Line>();
    ASSERT_EQ(dashed->SetLinetype(L"DASHED"), Status::Ok);
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    // A missing linetype is not created as a layer is: the append fails.
    EXPECT_EQ(space->AppendEntity(std::move(dashed)).status(), Status::KeyNotFound);
    EXPECT_EQ(space->AppendEntity(nullptr).status(), Status::InvalidInput);
    // The handle stays open for reading after this, so the next append is refused for its mode
    // alone. The list below then shows that none of the three refusals added an entity.
    space.DowngradeToRead();
    EXPECT_EQ(space->AppendEntity(std::make_unique<Line>()).status(), Status::NotOpenForWrite);
    EXPECT_EQ(space->EntityIds(), (ObjectIdList{id}));

    auto inDrawing = OpenForWrite<Entity>(id);
    // Once the entity is in a drawing, a layer name must already exist; setting it creates
    // nothing. A linetype is found ignoring case and takes the spelling of its record.
    EXPECT_EQ(inDrawing->SetLayer(L"NoSuchLayer"), Status::KeyNotFound);
    EXPECT_EQ(inDrawing->SetLinetype(L"continuous"), Status::Ok);
    EXPECT_EQ(inDrawing->Linetype(), L"Continuous");
}

// The prepared form leaves the layer and linetype to its caller and keeps every other refusal.
TEST(BlockRecord, AppendsPreparedEntitiesWithoutLookingUpTheirNames)
{
    Database db = Database::CreateDefault();
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto ready = std::make_unique<Line>();
    // This is the caller's share of the work, done before the append. The handle is chosen here
    // too, so that asking for it again further down can be refused.
    ASSERT_EQ(PrepareEntityForDatabase(db, *ready), Status::Ok);
    auto first = space->AppendPreparedEntity(std::move(ready), Handle(0x7000));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetHandle(), Handle(0x7000));
    auto unchecked = std::make_unique<Line>();
    ASSERT_EQ(unchecked->SetLayer(L"Unchecked"), Status::Ok);
    // The append succeeds although the table has no such layer. A caller that skips the
    // preparation is left with an entity naming a layer that does not exist.
    ASSERT_TRUE(space->AppendPreparedEntity(std::move(unchecked)));
    EXPECT_FALSE(db.OpenForRead<LayerTable>(db.LayerTableId())->Has(L"Unchecked"));

    EXPECT_EQ(space->AppendPreparedEntity(std::make_unique<Line>(), Handle(0x7000)).status(),
              Status::DuplicateKey);
    EXPECT_EQ(space->AppendPreparedEntity(nullptr).status(), Status::InvalidInput);
    space.DowngradeToRead();
    EXPECT_EQ(space->AppendPreparedEntity(std::make_unique<Line>()).status(),
              Status::NotOpenForWrite);
    // Only the two accepted lines are listed, in the order they were appended.
    EXPECT_EQ(space->EntityIds().size(), 2u);
    EXPECT_EQ(space->EntityIds().front(), *first);
}

TEST(BlockRecord, NewBlockOutsideADrawingHoldsItsEntitiesWithoutIdsOrHandles)
{
    BlockRecord block(L"Free");
    auto appended = block.AppendEntity(std::make_unique<Line>());
    ASSERT_TRUE(appended);
    // Success with a null id: a block outside a drawing has no database to give one. Its entities
    // are counted apart and do not appear among the ids, and asking for a particular handle is
    // refused without adding anything.
    EXPECT_TRUE(appended->IsNull());
    EXPECT_EQ(block.UnaddedEntityCount(), 1u);
    EXPECT_TRUE(block.EntityIds().empty());
    EXPECT_EQ(block.AppendEntity(std::make_unique<Line>(), Handle(0x99)).status(),
              Status::InvalidInput);
    EXPECT_EQ(block.UnaddedEntityCount(), 1u);
}

TEST(DimStyleRecord, VariablesKeepTheirKind)
{
    Database db = Database::CreateDefault();
    auto style = db.OpenForWrite<DimStyleRecord>(db.CurrentDimStyle());
    ASSERT_TRUE(style);
    EXPECT_EQ(*style->Var(L"DIMSCALE"), (CodedValue{40, 1.0}));
    // The name may be written with a leading $ and in any case. This variable's value is the id of
    // a text style, not its name.
    EXPECT_EQ(IdOf(style->Var(L"$dimtxsty")->value), db.CurrentTextStyle());
    // The variable holds a real number, so the integer 3 is stored as 3.0 under its own group
    // code. Text offered to a numeric variable cannot be converted and is refused.
    EXPECT_EQ(style->SetVar(L"DIMASZ", std::int32_t{3}), Status::Ok);
    EXPECT_EQ(*style->Var(L"DIMASZ"), (CodedValue{41, 3.0}));
    EXPECT_EQ(style->SetVar(L"DIMTAD", std::wstring(L"x")), Status::InvalidInput);
    EXPECT_EQ(style->SetVar(L"DIMNOSUCH", 1.0), Status::KeyNotFound);
    // LTSCALE is a variable of the drawing, not of a dimension style, so the answer is empty.
    EXPECT_FALSE(style->Var(L"LTSCALE").has_value());
}

// The reading direction came with later files: the record names it only when it is set, and
// reads it back.
TEST(DimStyleRecord, WritesTheTextReadingDirectionOnlyWhenSet)
{
    Database db = Database::CreateDefault();
    auto style = db.OpenForWrite<DimStyleRecord>(db.CurrentDimStyle());
    ASSERT_TRUE(style);
    CodedList plain;
    style->AppendDxfFields(plain);
    EXPECT_EQ(FindCode(plain, 294), nullptr);
    EXPECT_NE(FindCode(plain, 77), nullptr) << "DIMTAD is always written";
    ASSERT_EQ(style->SetVar(L"DIMTXTDIRECTION", 1), Status::Ok);
    CodedList set;
    style->AppendDxfFields(set);
    ASSERT_NE(FindCode(set, 294), nullptr);
    // The fields are read into a record that belongs to no drawing, so the value can only have
    // come from them.
    DimStyleRecord back(L"Back");
    ASSERT_EQ(back.ReadDxfFields(DxfRecord(set)), Status::Ok);
    EXPECT_EQ(IntOf(back.Var(L"DIMTXTDIRECTION")->value), 1);
}

TEST(SymbolTable, TablesAreMadeByTheirFileName)
{
    for (const wchar_t* name : {L"BLOCK_RECORD", L"LAYER", L"LTYPE", L"STYLE", L"DIMSTYLE", L"APPID",
                                L"VIEW", L"UCS", L"vport"}) {
        SCOPED_TRACE(ToUtf8(name));
        auto table = CreateSymbolTable(name);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(EqualCaseless(table->TableName(), name));
    }
    // In DXF, BLOCK opens a block's definition; the table itself goes by BLOCK_RECORD. An unknown
    // name gives null, which callers have to check.
    EXPECT_EQ(CreateSymbolTable(L"BLOCK"), nullptr);
}

}  // namespace
}  // namespace host
