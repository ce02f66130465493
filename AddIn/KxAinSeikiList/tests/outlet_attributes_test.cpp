// The attribute commands in this process beside the real Tarvo.arx: 未設定確認's marking and
// colour memory, 情報設定 and 情報取得 between the palette and the outlets, and 室名取得 from
// texts, outlets, external references and custom room objects, with the room-name file.
#include "AddIn/KxAinSeikiList/attributes/outlet_attributes.h"

#include "AddIn/KxAinSeikiList/attributes/room_name_pick.h"
#include "AddIn/KxAinSeikiList/attributes/unset_marking.h"
#include "AddIn/KxAinSeikiList/tests/seiki_fixture.h"
#include "AddIn/shared/custom_object_api.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/combo_box.h"
#include "host/ui/transcript.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using seikilist::SeikiPalette;
using seikilist_test::Outlet;
using seikilist_test::SeikiTest;

// Runs each test with Tarvo loaded on top of the base fixture, and adds helpers for the room-name
// file, for attribute and colour access, and for entities put straight into model space.
class OutletAttributes : public SeikiTest {
protected:
    void SetUp() override
    {
        SeikiTest::SetUp();
        LoadTarvo();
    }
    // The custom object binding is reset before its module is unloaded, so nothing keeps pointing
    // into it. Clearing the input queue keeps picks that a failed test left over from reaching the
    // next one.
    void TearDown() override
    {
        kxaddin::ResetCustomObjectModule();
        if (m_customObjects)
            (void)host::UnloadModule(m_customObjects);
        host::InputQueue::Get().Clear();
        SeikiTest::TearDown();
    }
    fs::path RoomFile() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "制気口リスト" / "室名.csv";
    }
    void WriteRoomFile(const std::string& lines)
    {
        // An output stream does not create folders, so the path is made first. Binary mode keeps
        // "\r\n" as written, which the byte comparisons need.
        fs::create_directories(RoomFile().parent_path());
        std::ofstream(RoomFile(), std::ios::binary) << lines;
    }
    std::string RoomFileBytes() const
    {
        std::ifstream in(RoomFile(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attribute);
    }
    int ColourOf(host::ObjectId id) { return host::OpenForRead<host::Entity>(id)->ColorIndex(); }
    // Returns void because ASSERT_EQ can only be used in a function that does.
    void SetColour(host::ObjectId id, int aci)
    {
        ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->SetColorIndex(aci), host::Status::Ok);
    }
    host::ObjectId AddToSpace(std::unique_ptr<host::Entity> entity)
    {
        // The model space is open for write only until the return, so callers can open the new
        // entity by its id right away.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
    // A block holding one text at (0, 0), referenced at the point.
    host::ObjectId BlockWithText(const wchar_t* name, const wchar_t* text, host::Point3d at)
    {
        host::ObjectId block;
        {
            // The table is released at the end of the scope, before the new record is opened to
            // take its text.
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(std::make_unique<host::Text>(host::Point3d{}, text, 100));
        }
        return AddToSpace(std::make_unique<host::BlockReference>(at, block));
    }
    // An external reference to a drawing beside this one whose model space holds one text at
    // (0, 0), attached at the point.
    host::ObjectId XrefWithText(const wchar_t* text, host::Point3d at)
    {
        // The second drawing exists only to be written to disk; the reference reaches its text
        // through the file, not through this object.
        host::Database other = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(other.ModelSpaceId());
            (void)space->AppendEntity(std::make_unique<host::Text>(host::Point3d{}, text, 100));
        }
        EXPECT_EQ(host::dxf::Write(other, Folder() / "rooms_xref.dxf").status(), host::Status::Ok);
        // The record's path below is a bare file name, so this drawing needs a folder of its own
        // against which it can be looked up.
        Db().SetFileName(host::PathToText(Folder() / "plan.dxf"));
        auto record = std::make_unique<host::BlockRecord>(L"ROOMS");
        EXPECT_EQ(record->SetPathName(L"rooms_xref.dwg"), host::Status::Ok);
        EXPECT_EQ(record->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            block = *table->Add(std::move(record));
        }
        return AddToSpace(std::make_unique<host::BlockReference>(at, block));
    }
    // Null except in the test that loads the module, so TearDown unloads only what was loaded.
    host::ModuleHandle m_customObjects{};
};

// Follows one outlet through the colours 3, 1 and 3: marked, marked again, then given a room. The
// marking keeps its memory in the attribute $K01 of the outlet itself.
TEST_F(OutletAttributes, MarkingTwiceKeepsTheFirstColourUntilARoomGivesItBack)
{
    const host::ObjectId outlet = Place({.room = L"-"});
    SetColour(outlet, 3);
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    seikilist::SeikiList_CheckAttributes();
    EXPECT_EQ(ColourOf(outlet), 1) << "the marking colour";
    seikilist::SeikiList_CheckAttributes();
    // The second check finds the outlet already in colour 1. Had it stored that, $K01 would read
    // "1" and the colour 3 could not come back.
    EXPECT_EQ(Value(outlet, L"$K01"), L"3") << "the colour from before the first marking";
    ASSERT_TRUE(seikilist::WriteOutletAttributes(outlet, {.room = L"101会議室"}));
    seikilist::SeikiList_CheckAttributes();
    EXPECT_EQ(ColourOf(outlet), 3) << "given back once the room is set";
}

// Writing may change an item the record has but not add one: of room, airflow and remarks only
// S100 is there, so only it changes, from "100" to "250".
TEST_F(OutletAttributes, AnOutletWithoutARoomItemNeverGetsOneAndStaysMarked)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-BARE";
    spec.linkKind = 0;
    spec.codeLayerLines = {{L"0", {300, 0, 0}}};
    spec.attributes = {{L"SNAM", L"制気口"}, {L"S100", L"100"}};
    const host::ObjectId outlet = Builder().Place(spec);
    ASSERT_TRUE(seikilist::WriteOutletAttributes(
        outlet, {.room = L"101会議室", .airflow = L"250", .remarks = L"備考"}));
    EXPECT_EQ(Value(outlet, L"S966"), L"");
    EXPECT_EQ(Value(outlet, L"S100"), L"250");
    EXPECT_EQ(Value(outlet, L"S315"), L"") << "an item the record lacks is not added";
    // The room was written above but could not be stored, so the outlet still counts as unset and
    // takes the given colour 5.
    EXPECT_EQ(seikilist::SeikiList_MarkUnsetOutlet(outlet, 5), 0);
    EXPECT_EQ(ColourOf(outlet), 5);
}

// Fills two palette fields and leaves the rest empty, to show that an empty field or use keeps the
// outlet's value instead of erasing it.
TEST_F(OutletAttributes, SettingWritesThePalettesValuesAndAnEmptyUseKeepsS303)
{
    const host::ObjectId outlet = Place({.at = {0, 0, 0}});
    // A second outlet 5000 away, out of reach of the pick, shows that the values go to the
    // selection only.
    const host::ObjectId other = Place({.at = {0, 5000, 0}});
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    (void)SeikiPalette()->Item(200).SetText(L"102事務室");
    (void)SeikiPalette()->Item(201).SetText(L"350");
    Queue(host::PickAtPoint{{150, 0, 0}});  // on the outlet's line
    // Ends the selection; the input is queued beforehand because the command reads it while it
    // runs.
    Queue(host::EnterKey{});
    seikilist::SeikiList_SetAttributes();
    EXPECT_EQ(Value(outlet, L"S966"), L"102事務室");
    EXPECT_EQ(Value(outlet, L"S100"), L"350");
    EXPECT_EQ(Value(outlet, L"S303"), L"SA") << "the empty first use";
    EXPECT_EQ(Value(outlet, L"SSL0"), L"300.0") << "an empty field";
    EXPECT_EQ(Value(other, L"S966"), L"101会議室") << "not selected";
    EXPECT_FALSE(seikilist::State().busy);
}

// The opposite direction, from outlet to palette. The file supplies the room name that must
// survive, since the outlet's own room is "-".
TEST_F(OutletAttributes, GettingShowsAnOutletsValuesAndAnUnsetRoomLeavesTheRoomName)
{
    WriteRoomFile("101会議室\r\n");
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    (void)Place({.room = L"-", .airflow = L"420", .width = L"250.0", .depth = L"-"});
    Queue(host::PickAtPoint{{150, 0, 0}});
    Queue(host::EnterKey{});
    seikilist::SeikiList_GetAttributes();
    auto* palette = SeikiPalette();
    EXPECT_EQ(palette->Item(200).Text(), L"101会議室") << "S966 \"-\": unchanged";
    EXPECT_EQ(palette->Item(201).Text(), L"420");
    EXPECT_EQ(palette->Item(203).Text(), L"250") << "cut before the point";
    // Only the room treats "-" as nothing to show: the depth field takes it as it is.
    EXPECT_EQ(palette->Item(204).Text(), L"-");
}

// Covers both outcomes of a pick against the list: "ROOM-a" matches "Room-A" without regard to
// case and selects it, while "会議室B" matches nothing and is added to the list and the file.
TEST_F(OutletAttributes, APickedNameDifferingInCaseSelectsTheListedOneAndANewOneIsAppended)
{
    WriteRoomFile("Room-A\r\n");
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"ROOM-a", 100));
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d{0, 3000, 0}, L"会議室B", 100));
    Queue(host::PickAtPoint{{10, 10, 0}});
    seikilist::SeikiList_GetRoomName();
    EXPECT_EQ(SeikiPalette()->Item(200).Text(), L"Room-A");
    // Comparing the whole file shows that the match neither added a line nor changed the spelling.
    EXPECT_EQ(RoomFileBytes(), "Room-A\r\n") << "nothing written";
    Queue(host::PickAtPoint{{10, 3010, 0}});
    seikilist::SeikiList_GetRoomName();
    EXPECT_EQ(SeikiPalette()->Item(200).Text(), L"会議室B");
    EXPECT_EQ(RoomFileBytes(), "Room-A\r\n\x89\xEF\x8B\x63\x8E\xBA\x42\r\n") << "CP932";
    // One name from the file and one appended; a second entry for "ROOM-a" would make it 3.
    EXPECT_EQ(host::Send(SeikiPalette()->Item(200), host::msg::kComboGetCount), 2);
}

// Both texts lie inside a block reference, so what decides is whether that block is an external
// reference.
TEST_F(OutletAttributes, ATextInAPlainBlockIsIgnoredAndInAnExternalReferenceTaken)
{
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    (void)BlockWithText(L"PLAIN", L"普通の文字", {0, 0, 0});
    (void)XrefWithText(L"外部の室", {0, 3000, 0});
    // Two picks are queued for a single call: the first must be passed over for the second to be
    // used at all. The texts are 3000 apart, so neither pick can hit both.
    Queue(host::PickAtPoint{{10, 10, 0}});    // ignored: asked again
    Queue(host::PickAtPoint{{10, 3010, 0}});  // taken
    std::wstring name;
    EXPECT_EQ(seikilist::SeikiList_PickRoomName(name), 5100);
    EXPECT_EQ(name, L"外部の室");
}

// Picks the outlet's line rather than a text, so the name has to come from its room attribute.
TEST_F(OutletAttributes, AnOutletGivesItsRoom)
{
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    (void)Place({.room = L"105倉庫"});
    Queue(host::PickAtPoint{{150, 0, 0}});
    std::wstring name;
    EXPECT_EQ(seikilist::SeikiList_PickRoomName(name), 5100);
    EXPECT_EQ(name, L"105倉庫");
}

// Three things are set up before the object is recognised: a proxy file naming the module and its
// function, the profile entry pointing to that file, and the loaded module. The object itself is a
// closed outline whose extended data carries the room name.
TEST_F(OutletAttributes, ACustomRoomObjectNamesItsRoomWhileItsModuleIsLoaded)
{
    const fs::path system = Folder() / "drive-c" / "kx" / "System";
    std::ofstream(system / "KxProxy.txt") << "GKD|KXCustomOBJ.dbx|customObjApi_GetObjectKind\n";
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ﾌﾟﾛｷｼ", L"KxProxy.txt"));
    auto outline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, corners[i]);
    (void)outline->SetClosed(true);
    const host::ObjectId room = AddToSpace(std::move(outline));
    ASSERT_EQ(hostutil::WriteXDataStrings(room, L"KXTEST_ROOM", {L"201研究室", L"2700"}),
              hostutil::XDataWrite::Written);
    // Asked before the load with everything else in place, so the later true can only come from
    // the loaded module.
    EXPECT_FALSE(seikilist::SeikiList_IsCustomRoomObject(room)) << "the module is not loaded";
    auto loaded = host::LoadModule(KX_CUSTOM_OBJECT_MODULE_PATH);
    ASSERT_TRUE(loaded);
    m_customObjects = *loaded;
    EXPECT_TRUE(seikilist::SeikiList_IsCustomRoomObject(room));
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    // The middle of the lower edge, which runs from (0, 0) to (4000, 0).
    Queue(host::PickAtPoint{{2000, 0, 0}});  // on the outline
    std::wstring name;
    EXPECT_EQ(seikilist::SeikiList_PickRoomName(name), 5100);
    EXPECT_EQ(name, L"201研究室");
}

// The missing folder makes the file impossible to open. The transcript is cleared first, so the
// message found afterwards must come from this call.
TEST_F(OutletAttributes, AnUnwritableRoomFileIsToldOnTheCommandLine)
{
    host::Transcript::Get().Clear();
    EXPECT_FALSE(seikilist::AppendRoomName(
        host::PathToText(Folder() / "no-such-folder" / "室名.csv"), L"x"));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ファイルに書き込めません"), std::wstring::npos);
}

}  // namespace
