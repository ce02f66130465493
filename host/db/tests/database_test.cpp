/*
 * Exercises a drawing database as a whole: the records a new drawing starts with, handles and the
 * seed they come from, header variables, object ids, the working database and module attachments.
 * Tests that need content create a database and append lines through test::AppendToModelSpace or
 * an open BlockRecord, then check results through ids and opened objects. Opened objects hold
 * their open mode for as long as the returned pointer lives, so inner scopes and Close decide when
 * an object or database is let go. The working database and the attachment keys are shared by the
 * whole process, not held by one drawing.
 */
#include "host/db/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/linetype_record.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/view_records.h"

namespace host {
namespace {

using test::AppendToModelSpace;

// Each case names a table root and a record that CreateDefault must have put there. The view and
// UCS tables have no required record, so for them it is enough that the table opens.
TEST(Database, DefaultDrawingHasTheStandardRecords)
{
    Database db = Database::CreateDefault();
    struct Case {
        DatabaseRoot table;
        const wchar_t* name;
    };
    const Case cases[] = {
        {DatabaseRoot::BlockTable, L"*Model_Space"},   {DatabaseRoot::BlockTable, L"*Paper_Space"},
        {DatabaseRoot::LayerTable, L"0"},              {DatabaseRoot::LinetypeTable, L"ByBlock"},
        {DatabaseRoot::LinetypeTable, L"ByLayer"},     {DatabaseRoot::LinetypeTable, L"Continuous"},
        {DatabaseRoot::TextStyleTable, L"Standard"},   {DatabaseRoot::DimStyleTable, L"Standard"},
        {DatabaseRoot::RegAppTable, L"ACAD"},          {DatabaseRoot::ViewportTable, L"*Active"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        auto table = db.OpenForRead<SymbolTable>(db.RootId(c.table));
        // ASSERT rather than EXPECT, because the next line dereferences the table and would crash
        // on a failed open.
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->Has(c.name));
    }
    for (DatabaseRoot root : {DatabaseRoot::ViewTable, DatabaseRoot::UcsTable})
        EXPECT_TRUE(db.OpenForRead<SymbolTable>(db.RootId(root)));
    // Building the defaults goes through ordinary edits, yet a new drawing must not count as
    // changed, or closing it untouched would look like unsaved work.
    EXPECT_FALSE(db.IsModified());
}

TEST(Database, DefaultDrawingHasGroupAndLayoutDictionaries)
{
    Database db = Database::CreateDefault();
    auto nod = db.OpenForRead<Dictionary>(db.NamedObjectsDictionaryId());
    ASSERT_TRUE(nod);
    // GetAt returns a result that has to be dereferenced for the id. The two lookups use different
    // letter case on purpose, since dictionary keys ignore case.
    EXPECT_EQ(*nod->GetAt(L"ACAD_GROUP"), db.GroupDictionaryId());
    EXPECT_EQ(*nod->GetAt(L"acad_layout"), db.LayoutDictionaryId());

    auto layouts = db.OpenForRead<Dictionary>(db.LayoutDictionaryId());
    ASSERT_TRUE(layouts);
    auto model = db.OpenForRead<Layout>(*layouts->GetAt(L"Model"));
    auto paper = db.OpenForRead<Layout>(*layouts->GetAt(L"Layout1"));
    ASSERT_TRUE(model);
    ASSERT_TRUE(paper);
    EXPECT_EQ(model->BlockRecordId(), db.ModelSpaceId());
    EXPECT_EQ(paper->BlockRecordId(), db.PaperSpaceId());
    // The link between a layout and its block runs both ways: the layout names the block record
    // and the block record names the layout. Code that changes one side has to change the other.
    EXPECT_EQ(db.OpenForRead<BlockRecord>(db.ModelSpaceId())->LayoutId(), model->Id());
    EXPECT_EQ(db.CurrentSpaceId(), db.ModelSpaceId());
}

TEST(Database, EmptyDrawingHasNoObjectsUntilDefaultsAreAdded)
{
    Database db = Database::CreateEmpty();
    EXPECT_TRUE(db.AllObjectIds().empty());
    EXPECT_TRUE(db.BlockTableId().IsNull());
    // On an empty drawing this creates the tables and spaces, which is why the model space id
    // stops being null.
    EXPECT_EQ(db.AddMissingDefaults(), Status::Ok);
    EXPECT_FALSE(db.ModelSpaceId().IsNull());
    // The count is taken after the first call, so the second call must find everything present and
    // add no object at all.
    const auto count = db.AllObjectIds().size();
    EXPECT_EQ(db.AddMissingDefaults(), Status::Ok);  // nothing twice
    EXPECT_EQ(db.AllObjectIds().size(), count);
}

TEST(Database, HandlesAreUniqueAndFindTheirObjects)
{
    Database db = Database::CreateDefault();
    for (int i = 0; i < 20; ++i)
        AppendToModelSpace(db, std::make_unique<Line>(Point3d(i, 0, 0), Point3d(i, 1, 0)));
    // A set makes uniqueness checkable: insert reports false in second when the handle value was
    // already there.
    std::set<std::uint64_t> handles;
    // The loop covers the default records as well as the twenty lines, so handles are unique
    // across tables, dictionaries and entities alike.
    for (ObjectId id : db.AllObjectIds()) {
        const Handle h = id.GetHandle();
        EXPECT_FALSE(h.IsNull());
        EXPECT_TRUE(handles.insert(h.Value()).second) << "handle " << ToUtf8(h.ToText());
        EXPECT_EQ(*db.IdFromHandle(h), id);
        // The seed is the next handle to give out, so each handle in use lies strictly below it.
        EXPECT_LT(h.Value(), db.HandleSeed().Value());
    }
    // The seed itself belongs to no object yet, and a null handle finds nothing. Both give
    // KeyNotFound rather than a null id with Ok.
    EXPECT_EQ(db.IdFromHandle(db.HandleSeed()).status(), Status::KeyNotFound);
    EXPECT_EQ(db.IdFromHandle(Handle()).status(), Status::KeyNotFound);
}

TEST(Database, GivenHandlesAreKeptAndTheSeedStaysAboveThem)
{
    Database db = Database::CreateDefault();
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    // The explicit handle is far above those of a default drawing, so accepting it forces the seed
    // up to at least 0x5001.
    auto id = space->AppendEntity(std::make_unique<Line>(), Handle(0x5000));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetHandle().ToText(), L"5000");
    EXPECT_GT(db.HandleSeed().Value(), 0x5000u);
    // The header variable and HandleSeed show the same number, the variable as hexadecimal text.
    EXPECT_EQ(TextOf(db.HeaderVar(L"$HANDSEED")->value), db.HandleSeed().ToText());

    // A handle in use is refused with DuplicateKey instead of being replaced by a free one, so the
    // caller learns that the request was not met.
    auto again = space->AppendEntity(std::make_unique<Line>(), Handle(0x5000));
    EXPECT_EQ(again.status(), Status::DuplicateKey);
    auto next = space->AppendEntity(std::make_unique<Line>());
    ASSERT_TRUE(next);
    EXPECT_GT(next->GetHandle().Value(), 0x5000u);

    // The seed only rises.
    EXPECT_EQ(db.SetHeaderVar(L"HANDSEED", {5, std::wstring(L"10")}), Status::Ok);
    // Setting "10" is hexadecimal 0x10, below handles already in use. The call still returns Ok,
    // but the seed stays where it was, since lowering it would hand out 0x5000 a second time.
    EXPECT_GT(db.HandleSeed().Value(), 0x5000u);
    EXPECT_EQ(db.SetHeaderVar(L"HANDSEED", {5, std::wstring(L"9000")}), Status::Ok);
    // A higher value is taken exactly: the text "9000" becomes 0x9000.
    EXPECT_EQ(db.HandleSeed().Value(), 0x9000u);
}

// Handles given in any order, above the seed or below it, are taken when free and refused when in
// use: ascending as files give them, descending, and back into a gap left below.
TEST(Database, GivenHandlesAreRefusedExactlyWhenInUseWhateverTheirOrder)
{
    struct Case { const char* name; std::vector<std::uint64_t> handles; };
    const Case cases[] = {
        {"ascending", {0x1000, 0x1001, 0x1002, 0x1003}},
        {"descending", {0x1003, 0x1002, 0x1001, 0x1000}},
        {"into gaps", {0x1000, 0x1003, 0x1001, 0x1002}},
        {"below the seed", {0x30, 0x1000, 0x31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case, because handles taken in one case would be refused in
        // the next.
        Database db = Database::CreateDefault();
        // A file's header sets the seed above its handles before they come.
        ASSERT_EQ(db.SetHeaderVar(L"HANDSEED", {5, std::wstring(L"2000")}), Status::Ok);
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        std::vector<std::uint64_t> taken;
        for (std::uint64_t handle : c.handles) {
            SCOPED_TRACE(handle);
            auto id = space->AppendEntity(std::make_unique<Line>(), Handle(handle));
            ASSERT_TRUE(id);
            EXPECT_EQ(id->GetHandle().Value(), handle);
            taken.push_back(handle);
            // After each append, every handle taken so far is tried again, so a lookup that is
            // right for the newest handle but loses older ones is caught.
            for (std::uint64_t used : taken) {
                EXPECT_EQ(space->AppendEntity(std::make_unique<Line>(), Handle(used)).status(),
                          Status::DuplicateKey);
            }
        }
        // Handles the drawing gave its own objects stay taken too.
        EXPECT_EQ(space->AppendEntity(std::make_unique<Line>(), db.ModelSpaceId().GetHandle())
                      .status(),
                  Status::DuplicateKey);
        auto next = space->AppendEntity(std::make_unique<Line>());
        ASSERT_TRUE(next);
        // All the given handles lie below the seed of 0x2000, and refused appends use no handle
        // up, so the first automatic one is the seed itself.
        EXPECT_EQ(next->GetHandle().Value(), 0x2000u);
    }
}

TEST(Database, HeaderVariablesHaveDefaultsAndKeepTheirKind)
{
    Database db = Database::CreateDefault();
    struct Case {
        const wchar_t* name;
        CodedValue expected;
    };
    // The names mix a leading "$", no "$" and lower case, because lookup accepts all of these. The
    // expected values fix the group code and the value's width too, as CodedValue equality
    // compares both.
    const Case defaults[] = {
        {L"$ACADVER", {1, std::wstring(L"AC1032")}}, {L"INSUNITS", {70, std::int16_t{4}}},
        {L"$ltscale", {40, 1.0}},                    {L"ELEVATION", {40, 0.0}},
        {L"ANGDIR", {70, std::int16_t{0}}},          {L"CECOLOR", {62, std::int16_t{256}}},
        {L"CLAYER", {8, std::wstring(L"0")}},        {L"CANNOSCALE", {2, std::wstring(L"1:1")}},
        {L"TDUSRTIMER", {40, 0.0}},                  {L"DWGCODEPAGE", {3, std::wstring(L"ANSI_932")}},
    };
    for (const auto& c : defaults) {
        SCOPED_TRACE(ToUtf8(c.name));
        auto value = db.HeaderVar(c.name);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
    // An unknown name gives an empty optional, not a default value.
    EXPECT_FALSE(db.HeaderVar(L"NOSUCHVAR").has_value());

    EXPECT_EQ(db.SetHeaderVar(L"LTSCALE", {0, std::int32_t{10}}), Status::Ok);  // widened
    // The stored value takes the group code and kind of the variable, not those of the caller:
    // code 0 with the integer 10 comes back as code 40 with the real 10.0.
    EXPECT_EQ(*db.HeaderVar(L"LTSCALE"), (CodedValue{40, 10.0}));
    // Text has no conversion to a real, so the value is refused.
    EXPECT_EQ(db.SetHeaderVar(L"LTSCALE", {40, std::wstring(L"ten")}), Status::InvalidInput);
    EXPECT_EQ(db.SetHeaderVar(L"$EXTMIN", {10, Point3d(1, 2, 3)}), Status::Ok);
    EXPECT_EQ(PointOf(db.HeaderVar(L"EXTMIN")->value)->y, 2.0);
    EXPECT_TRUE(db.IsModified());

    // Variables we do not know are kept for the file, after the known ones.
    EXPECT_EQ(db.SetHeaderVar(L"$MYVAR", {70, std::int16_t{3}}), Status::Ok);
    // An unknown variable keeps the code and kind it was given, as there is no known kind to
    // convert it to. Its name is stored without "$" and found in any case.
    EXPECT_EQ(*db.HeaderVar(L"myvar"), (CodedValue{70, std::int16_t{3}}));
    EXPECT_EQ(db.HeaderVarNames().back(), L"MYVAR");
}

TEST(Database, CurrentRecordsFollowTheHeaderAndFallBack)
{
    Database db = Database::CreateDefault();
    auto layer0 = db.OpenForRead<LayerTable>(db.LayerTableId())->GetId(L"0");
    EXPECT_EQ(db.CurrentLayer(), *layer0);
    const ObjectId pipes = test::AddLayer(db, L"Pipes");
    EXPECT_EQ(db.SetCurrentLayer(pipes), Status::Ok);
    // The current layer is stored as the name in CLAYER and resolved to an id on request, so the
    // setter shows up in the header and a header change shows up here.
    EXPECT_EQ(db.CurrentLayer(), pipes);
    EXPECT_EQ(TextOf(db.HeaderVar(L"CLAYER")->value), L"Pipes");
    // An id of an existing object that is not a layer is refused.
    EXPECT_EQ(db.SetCurrentLayer(db.ModelSpaceId()), Status::WrongKind);

    // A name the table lacks (a file's header read before its tables) falls back to "0".
    EXPECT_EQ(db.SetHeaderVar(L"CLAYER", {8, std::wstring(L"missing")}), Status::Ok);
    EXPECT_EQ(db.CurrentLayer(), *layer0);

    auto line = std::make_unique<Line>();
    EXPECT_EQ(db.SetHeaderVar(L"CLAYER", {8, std::wstring(L"PIPES")}), Status::Ok);
    EXPECT_EQ(db.SetHeaderVar(L"CECOLOR", {62, std::int16_t{3}}), Status::Ok);
    // "PIPES" resolves to the layer record first, so the line gets the name as the table spells
    // it, "Pipes".
    line->SetDatabaseDefaults(db);
    EXPECT_EQ(line->Layer(), L"Pipes");
    EXPECT_EQ(line->ColorIndex(), 3);
}

TEST(Database, SeveralDatabasesLiveAtOnceAndIdsKnowTheirOwn)
{
    Database a = Database::CreateDefault();
    Database b = Database::CreateDefault();
    const ObjectId inA = AppendToModelSpace(a, std::make_unique<Line>());
    const ObjectId inB = AppendToModelSpace(b, std::make_unique<Line>());
    EXPECT_EQ(inA.GetDatabase(), &a);
    EXPECT_EQ(inB.GetDatabase(), &b);
    EXPECT_NE(inA, inB);
    EXPECT_TRUE(a.OwnsId(inA));
    EXPECT_FALSE(a.OwnsId(inB));
    // An id from another drawing is refused as bad input even though its object exists and is
    // alive there.
    EXPECT_EQ(a.OpenForRead(inB).status(), Status::InvalidInput);

    // Moving a database keeps its ids valid and pointing at the new handle object.
    Database moved = std::move(a);
    // Ids reach their database through something that survives the move, so holders of ids need no
    // update when a Database is moved.
    EXPECT_EQ(inA.GetDatabase(), &moved);
    EXPECT_TRUE(OpenForRead<Line>(inA));

    ObjectId gone;
    {
        Database temporary = Database::CreateDefault();
        gone = AppendToModelSpace(temporary, std::make_unique<Line>());
    }
    // The id outlives its database. It must report itself invalid, and opening it must give a
    // status, rather than follow a dangling pointer.
    EXPECT_FALSE(gone.IsValid());
    EXPECT_EQ(OpenForRead(gone).status(), Status::NullId);
}

TEST(Database, WorkingDatabaseIsSetAndClearedWhenDestroyed)
{
    EXPECT_EQ(WorkingDatabase(), nullptr);
    {
        Database db = Database::CreateDefault();
        SetWorkingDatabase(&db);
        EXPECT_EQ(WorkingDatabase(), &db);
        auto line = std::make_unique<Line>();
        EXPECT_EQ(db.SetHeaderVar(L"CECOLOR", {62, std::int16_t{5}}), Status::Ok);
        // Without an argument the defaults come from the working database, here color 5 from its
        // CECOLOR.
        line->SetDatabaseDefaults();
        EXPECT_EQ(line->ColorIndex(), 5);
    }
    // Destroying the working database resets the global pointer; otherwise it would point at a
    // dead object and disturb later tests.
    EXPECT_EQ(WorkingDatabase(), nullptr);
}

TEST(Database, SummaryInfoIsKeptWithUniqueCustomKeys)
{
    Database db = Database::CreateDefault();
    SummaryInfo info;
    info.title = L"Floor 3";
    info.author = L"設計部";
    info.revisionNumber = L"B";
    info.custom = {{L"Project", L"K-12"}, {L"Client", L"City"}};
    EXPECT_EQ(db.SetSummaryInfo(info), Status::Ok);
    EXPECT_EQ(db.GetSummaryInfo(), info);

    // Custom keys are compared without case, so "project" clashes with "Project". The refusal is
    // for the whole call, and the stored info keeps its two entries.
    info.custom.push_back({L"project", L"again"});
    EXPECT_EQ(db.SetSummaryInfo(info), Status::DuplicateKey);
    EXPECT_EQ(db.GetSummaryInfo().custom.size(), 2u);
}

TEST(Database, PushAndPopModifiedHideInternalEdits)
{
    Database db = Database::CreateDefault();
    EXPECT_FALSE(db.IsModified());
    // Push remembers the present flag, here false, and pop puts it back. In between the flag works
    // as usual, which is why it reads true after the append.
    db.PushModified();
    AppendToModelSpace(db, std::make_unique<Line>());
    EXPECT_TRUE(db.IsModified());
    db.PopModified();
    EXPECT_FALSE(db.IsModified());
    // After the pop, edits count again.
    AppendToModelSpace(db, std::make_unique<Line>());
    EXPECT_TRUE(db.IsModified());
}

TEST(Database, RegisterAppAddsOnce)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
    // The second spelling differs only in case, so it finds the existing record and reports Ok
    // without adding one.
    EXPECT_EQ(RegisterApp(db, L"kx_attr"), Status::Ok);
    auto apps = db.OpenForRead<RegAppTable>(db.RegAppTableId());
    EXPECT_EQ(apps->Records().size(), 2u);  // ACAD and KX_ATTR
    apps.Close();
    EXPECT_EQ(RegisterApp(db, L""), Status::InvalidInput);
}


// What a module keeps with drawings goes from every live one when it drops its key, and nothing
// kept under other keys goes with it.
TEST(Database, DroppingAnAttachmentKeyFreesItInEveryDrawing)
{
    const int dropped = Database::NewAttachmentKey();
    const int kept = Database::NewAttachmentKey();
    Database first = Database::CreateDefault();
    Database second = Database::CreateDefault();
    auto data = std::make_shared<int>(7);
    for (const Database* db : {&first, &second}) {
        db->SetAttachment(dropped, data);
        db->SetAttachment(kept, std::make_shared<int>(8));
    }
    // Three owners: the local pointer and one attachment in each of the two drawings.
    ASSERT_EQ(data.use_count(), 3);
    Database::DropAttachmentEverywhere(dropped);
    EXPECT_EQ(data.use_count(), 1) << "both drawings let go";
    for (const Database* db : {&first, &second}) {
        EXPECT_EQ(db->FindAttachment(dropped), nullptr);
        ASSERT_NE(db->FindAttachment(kept), nullptr);
        // Attachments come back as untyped pointers, so the caller must cast to the type it stored
        // under that key.
        EXPECT_EQ(*static_cast<int*>(db->FindAttachment(kept)), 8);
    }
}

}  // namespace
}  // namespace host
