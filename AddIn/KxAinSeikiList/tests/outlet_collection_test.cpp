// The two table commands in this process beside the real Tarvo.arx (whose text measure the
// tables use): which outlets they collect, the messages when there is no table, the table placed
// where the drag ends, and a table on "_KX_制気口リスト" picked during the drag replaced.
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"

#include "AddIn/KxAinSeikiList/tables/table_making.h"
#include "AddIn/KxAinSeikiList/tests/seiki_fixture.h"
#include "kxcomn/data/current_properties.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/canvas_world_draw.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

namespace {

using seikilist::State;
using seikilist::TableMode;
using seikilist_test::Outlet;
using seikilist_test::SeikiTest;

// Every case runs with the main plug-in loaded and the palette shown, because SetRoom types into
// the palette's control 200 and the commands are called directly as functions. A case places
// outlets, sets the room and calls RunTable, then reads the message boxes, the table block's texts
// or the rows left in State().
class OutletCollection : public SeikiTest {
protected:
    void SetUp() override
    {
        SeikiTest::SetUp();
        LoadTarvo();
        ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    }
    void SetRoom(const wchar_t* room) { (void)seikilist::SeikiPalette()->Item(200).SetText(room); }
    // Runs the table command with a drag that ends at the point.
    void RunTable(TableMode mode, host::Point3d at)
    {
        // The command runs to its end inside the call, so the mode and the drag's input must be in
        // place first. Clearing the transcript makes Boxes() return this run's messages only.
        State().tableMode = mode;
        Queue(host::CursorMove{at});
        Queue(host::PickAtPoint{at});
        host::Transcript::Get().Clear();
        seikilist::SeikiList_CollectOutlets();
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Goes from the reference to its block and reads the entities there. Opening an entity that is
    // not a text as Text gives an empty handle, so the lines of the table drop out.
    std::vector<std::wstring> TextsOf(host::ObjectId table)
    {
        std::vector<std::wstring> texts;
        auto reference = host::OpenForRead<host::BlockReference>(table);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }
    void Picture(host::ObjectId table, const char* name)
    {
        host::EntityPicture picture;
        picture.size = {1200, 300};
        auto reference = host::OpenForRead<host::BlockReference>(table);
        EXPECT_EQ(host::RenderEntityPng(*reference, picture, Folder() / name), host::Status::Ok);
    }
    static bool Has(const std::vector<std::wstring>& texts, const wchar_t* text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(OutletCollection, OnlyPartsNamedExactlySoAreOutletsAndRoomsMatchExactly)
{
    const host::ObjectId first = Place({});
    (void)Place({.name = L"制気口X"});
    const host::ObjectId other = Place({.room = L"101会議室 "});
    (void)other;
    // Only two of the three placed parts are passed in; the part with the longer name is left out
    // here and a similar one is tried alone below.
    const host::ObjectIdList all = {first, other};
    // List mode takes both outlets although a room is given, so the room does not filter there.
    EXPECT_EQ(seikilist::OutletsAmong(all, TableMode::List, L"101会議室").size(), 2u);
    // The second outlet's room ends in a blank, and that alone keeps it out: the room name is
    // compared untrimmed.
    EXPECT_EQ(seikilist::OutletsAmong(all, TableMode::Room, L"101会議室"),
              (host::ObjectIdList{first}));
    EXPECT_FALSE(seikilist::IsAirOutlet(Place({.name = L"制気口X"})));
}

TEST_F(OutletCollection, TellsWhyNoTableIsDrawn)
{
    // The four runs build on one drawing, each adding just what is needed to get past the message
    // before it, so their order matters.
    SetRoom(L"");
    RunTable(TableMode::List, {0, 0, 0});
    // The drawing is empty here too, yet only the room message comes: the room is checked first
    // and ends the command.
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"室名が入力されていません"}));
    SetRoom(L"101会議室");
    RunTable(TableMode::List, {0, 0, 0});
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"要素がありません"})) << "an empty drawing";
    (void)Place({.name = L"制気口X"});
    RunTable(TableMode::List, {0, 0, 0});
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"制気口がありません"}));
    (void)Place({.room = L"102事務室"});
    // This needs Room mode, as List mode would accept the outlet of the other room and draw a
    // table.
    RunTable(TableMode::Room, {0, 0, 0});
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"室名が一致する制気口がありません"}));
    EXPECT_TRUE(Tables().empty());
    // Runs that end with a message never reach the drag, so their queued moves and picks are
    // dropped here.
    host::InputQueue::Get().Clear();
}

TEST_F(OutletCollection, TheListTableIsPlacedWhereTheDragEnds)
{
    // Four outlets give three rows: the two default ones merge, while the remark sets the third
    // apart and the other kind and designation the fourth.
    SetRoom(L"101会議室");
    (void)Place({});
    (void)Place({});
    (void)Place({.remarks = L"天井"});
    (void)Place({.airflow = L"-", .depth = L"-", .kindCode = L"2", .designation = L"RG-1"});
    RunTable(TableMode::List, {1000, 2000, 0});
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_FALSE(State().busy);
    auto table = host::OpenForRead<host::BlockReference>(Tables()[0]);
    EXPECT_DOUBLE_EQ(table->Position().x, 1000);
    EXPECT_DOUBLE_EQ(table->Position().y, 2000);
    EXPECT_EQ(table->Layer(), L"_KX_作表枠");
    // Lets go of the open reference before the helpers below open the same table again.
    table = {};
    const auto texts = TextsOf(Tables()[0]);
    // The sum comes first and the single airflow in brackets: 200 + 200 = 400, each 200.
    EXPECT_TRUE(Has(texts, L"400(200)")) << "two equal outlets";
    EXPECT_TRUE(Has(texts, L"天井"));
    EXPECT_TRUE(Has(texts, L"RG-1")) << "a return outlet in 吸込口";
    // The width attribute is "300.0" and is shown without its decimal.
    EXPECT_TRUE(Has(texts, L"ユニバーサル  (300)"));
    EXPECT_TRUE(Has(texts, L"0")) << "an unset airflow";
    EXPECT_EQ(State().listRows.size(), 3u);
    Picture(Tables()[0], "list_table.png");
    EXPECT_EQ(host::dxf::Write(Db(), Folder() / "list_table.dxf").status(), host::Status::Ok);
}

TEST_F(OutletCollection, ThePickFirstSetLimitsTheOutletsAndIsEmptiedAfter)
{
    SetRoom(L"101会議室");
    const host::ObjectId chosen = Place({.designation = L"A"});
    (void)Place({.designation = L"B"});
    // Both outlets would pass List mode, so only the selection made beforehand can keep B out.
    host::DocumentManager::Get().Current()->SetPickFirst({chosen});
    RunTable(TableMode::List, {0, 0, 0});
    EXPECT_EQ(State().outlets, (host::ObjectIdList{chosen}));
    EXPECT_TRUE(host::DocumentManager::Get().Current()->PickFirst().empty());
}

TEST_F(OutletCollection, TheRoomTableTakesTheRoomsOutletsGroupedByUse)
{
    SetRoom(L"101会議室");
    (void)Place({.use = L"RA", .designation = L"R"});
    (void)Place({.use = L"SA", .designation = L"S"});
    (void)Place({.use = L"EA", .designation = L"E"});
    (void)Place({.room = L"102事務室", .designation = L"X"});
    // Set after the palette is shown, in place of the uses it holds. The order counts as well: S
    // is expected before R although R was placed first.
    State().uses = {L"SA", L"RA"};
    RunTable(TableMode::Room, {0, 0, 0});
    ASSERT_EQ(Tables().size(), 1u);
    // Of four outlets, E falls out by its use and X by its room.
    ASSERT_EQ(State().roomRows.size(), 2u) << "EA is no use of the list";
    EXPECT_EQ(State().roomRows[0].designation, L"S");
    EXPECT_EQ(State().roomRows[1].designation, L"R");
    const auto texts = TextsOf(Tables()[0]);
    EXPECT_TRUE(Has(texts, L"101会議室")) << "the room name on top";
    // Designation, two blanks, then the airflow with its unit.
    EXPECT_TRUE(Has(texts, L"S  200CMH"));
    EXPECT_FALSE(Has(texts, L"X  200CMH"));
    Picture(Tables()[0], "room_table.png");
    EXPECT_EQ(host::dxf::Write(Db(), Folder() / "room_table.dxf").status(), host::Status::Ok);
}

// Both table commands follow the mode the last table button set: 一覧記入, then a typed
// KX_AIN_SEIKILIST_ROOMENTRY, draws the list table.
TEST_F(OutletCollection, BothTableCommandsFollowTheLastTableButton)
{
    SetRoom(L"101会議室");
    (void)Place({});
    (void)host::Send(seikilist::SeikiPalette()->Handle(), host::msg::kCommand, 219);
    // The button has also sent its command as a pending string. It is dropped so that only the
    // direct call below draws a table.
    host::DocumentManager::Get().Current()->PendingStrings().clear();
    Queue(host::CursorMove{{0, 0, 0}});
    Queue(host::PickAtPoint{{0, 0, 0}});
    seikilist::SeikiList_CollectOutlets();  // as KX_AIN_SEIKILIST_ROOMENTRY runs it
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_EQ(State().listRows.size(), 1u);
    EXPECT_TRUE(State().roomRows.empty());
    EXPECT_TRUE(Has(TextsOf(Tables()[0]), L"吹出口")) << "the list table's title row";
}

class TableReplacement : public OutletCollection {
protected:
    // A table already placed, on the layer tables are replaced from.
    host::ObjectId OldTable(bool locked)
    {
        // The layer has to exist before the part is placed on it and before it can be looked up
        // for locking.
        EXPECT_GE(KxComn_createLayer(L"_KX_制気口リスト", nullptr), 0);
        kxcomn_test::PartSpec spec;
        spec.name = L"OLD-TABLE";
        spec.at = {5000, 0, 0};
        spec.layer = L"_KX_制気口リスト";
        // The first line runs from the insertion point at x 5000 to x 6000, which is what the pick
        // at 5500 hits.
        spec.codeLayerLines = {{L"0", {1000, 0, 0}}, {L"0", {0, -500, 0}}};
        const host::ObjectId old = Builder().Place(spec);
        if (locked) {
            auto layers = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
            auto layer = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"_KX_制気口リスト"));
            (void)layer->SetLocked(true);
        }
        return old;
    }
    // Queues two picks because the outcomes differ: a refused table leaves the drag running, and
    // the second pick, on empty ground, ends it. What the command did not take is cleared
    // afterwards.
    void RunPickingOld()
    {
        State().tableMode = TableMode::List;
        Queue(host::CursorMove{{5500, 0, 0}});
        Queue(host::PickAtPoint{{5500, 0, 0}});  // on the old table's line
        Queue(host::CursorMove{{-90000, -90000, 0}});
        Queue(host::PickAtPoint{{-90000, -90000, 0}});  // nothing there: the drag ends
        host::Transcript::Get().Clear();
        seikilist::SeikiList_CollectOutlets();
        host::InputQueue::Get().Clear();
    }
};

TEST_F(TableReplacement, APickedTableIsReplacedInItsPlace)
{
    SetRoom(L"101会議室");
    (void)Place({.at = {0, 5000, 0}});
    const host::ObjectId old = OldTable(false);
    RunPickingOld();
    // Opening an erased id gives an empty handle.
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(old)) << "erased";
    ASSERT_EQ(Tables().size(), 1u);
    auto table = host::OpenForRead<host::BlockReference>(Tables()[0]);
    // The new table takes the old one's insertion point, 5000, and not the picked point, 5500.
    EXPECT_DOUBLE_EQ(table->Position().x, 5000);
    EXPECT_DOUBLE_EQ(table->Position().y, 0);
}

TEST_F(TableReplacement, ALockedTableIsRefusedWithTheLockMessage)
{
    SetRoom(L"101会議室");
    (void)Place({.at = {0, 5000, 0}});
    const host::ObjectId old = OldTable(true);
    RunPickingOld();
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(old)) << "kept";
    const auto boxes = Boxes();
    // Stops the case here, since front() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), L"画層 _KX_制気口リスト がﾛｯｸされています、確認してください。");
}

}  // namespace
