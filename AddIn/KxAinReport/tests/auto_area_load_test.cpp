// KX_AIN_REPORT_AUTOAREA and KX_AIN_REPORT_AUTOAREA_GO as hostcad runs them after Tarvo.arx, with
// the custom-object module's stand-in and the two object-definition modules listed in the
// add-in list of the data copy: the variant gate, the rooms listed from the drawing, one area
// per room along its outline with the kind's colour and records, the area of an earlier run
// replaced, the room-to-kind table saved and read again, the separator of the area header, and
// the empty room list without the custom-object module.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"

#include <map>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

constexpr char kDatabase[] = "試験";

// Plain copies of what a saved area holds, so a test can compare them without keeping any entity
// open. A record that is missing in the drawing leaves its field empty.
struct SavedAutoArea {
    std::vector<host::Point3d> outline;
    int colour = 0;
    std::wstring label;           // the kind name shown in the area
    host::StringList attributes;  // KX_ATTR
    std::wstring link;            // KX_AUTOAREA
};

// Each test prepares files under m_root, runs hostcad with a script and then reads the saved
// drawing back. Settings, modules and drawings must be in place before Run, because the run sees
// only what is on disk.
class AutoAreaLoadTest : public AreaLoadTest {
protected:
    void SetUp() override
    {
        AreaLoadTest::SetUp();
        // Opens the customer gate for the tests; the first test changes the name again to close
        // it.
        SetCustomer(L"オルムンド");
        WriteDatabase();
        WriteRooms();
    }
    fs::path System() const { return m_root / "data" / "System"; }
    fs::path DatabaseFolder() const { return System() / "区画設定" / "Custom" / kDatabase; }
    void SetCustomer(const wchar_t* name)
    {
        ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                             L"CUSTOM", L"CUSTOMNAME", name));
    }
    void SetSeparator(const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                             L"環境設定", L"区切り記号", value));
    }
    // The stand-in and the two object-definition modules beside the program folder's add-in
    // list, each named in it, as an installation lists them.
    void InstallRoomModules()
    {
        const fs::path list = System() / "QZMEAEEEE2017.ain";
        std::ifstream in(list, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Closed before the same file is opened for writing at the end of this function.
        in.close();
        std::string rows;
        for (const char* file :
             {"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"}) {
            // copy_file throws when the target exists, so a test can install the modules once.
            fs::copy_file(fs::path(KX_OBJECT_MODULES_DIR) / file, System() / file);
            rows += std::string(file) + "\r\n";
        }
        // The new rows have to stand before the END row of the list. A list without that row fails
        // here and is not rewritten.
        const std::size_t end = text.find("END");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, rows);
        std::ofstream(list, std::ios::binary) << text;
    }
    static void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        // Takes text with bare line feeds and puts a carriage return before each one. Text that
        // already has both would end up with two carriage returns.
        std::wstring crlf;
        for (wchar_t c : text) {
            if (c == L'\n')
                crlf += L'\r';
            crlf += c;
        }
        ASSERT_EQ(host::WriteTextFile(path, crlf, host::TextEncoding::Cp932), host::Status::Ok);
    }
    // One database: 事務室 coloured 3 by its COLR row with two records, 会議室 without a colour
    // row with one record.
    void WriteDatabase()
    {
        // Removes the databases that came with the data copy, so the one written here is the only
        // one. The scripts can then choose kinds without picking a database first.
        fs::remove_all(System() / "区画設定" / "Custom");
        fs::create_directories(DatabaseFolder());
        // The COLR row gives the area's colour and is not handed on as an attribute. From the
        // other rows the first two fields and the last are dropped: 区画|区画|KUKU|事務室|1|0|1|1|a|
        // reaches the area as KUKU|事務室|1|0|1|1|.
        WriteCp932(
            DatabaseFolder() / "事務室.csv",
            L"COLR|色|色|3|\n区画|区画|KUKU|事務室|1|0|1|1|a|\n区画|区画|KUET|0|1|0|1|1|a|\n");
        // The value has a leading blank on purpose; the area is expected to carry it without the
        // blank.
        WriteCp932(DatabaseFolder() / "会議室.csv", L"区画|区画|KUKU| 会議室|1|0|1|1|a|\n");
    }
    // Three stand-in rooms and one outline that is no room.
    void WriteRooms()
    {
        host::Database db = host::Database::CreateDefault();
        // Adds one closed rectangle of 4000 by 3000 with its lower left corner at x, y. A null
        // name leaves out the room record, which makes a plain outline that looks like a room.
        const auto add = [&db](const wchar_t* name, double x, double y) {
            auto outline = std::make_unique<host::Polyline>();
            for (const auto& [dx, dy] :
                 {std::pair{0.0, 0.0}, {4000.0, 0.0}, {4000.0, 3000.0}, {0.0, 3000.0}})
                (void)outline->AddVertexAt(outline->NumVerts(), host::Point2d(x + dx, y + dy));
            (void)outline->SetClosed(true);
            host::ObjectId id;
            {
                // In a scope of its own so the model space is closed before the record is written
                // to the new outline by its id.
                auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                id = *space->AppendEntity(std::move(outline));
            }
            if (name != nullptr)
                EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KXTEST_ROOM", {name, L"2700"}),
                          hostutil::XDataWrite::Written);
        };
        // The order matters, since the scripts address the dialog's kind lists by position: first
        // 会議室A, then 事務室B, then 倉庫C. The plain outline between them takes no place in the list.
        add(L"会議室A", 0, 0);
        add(L"事務室B", 5000, 0);
        add(nullptr, 10000, 0);
        add(L"倉庫C", 0, 4000);
        ASSERT_TRUE(host::dxf::Write(db, m_root / "rooms.dxf"));
    }
    std::string Open() const { return "@open \"" + Saved("rooms.dxf") + "\"\n"; }
    std::string SaveAs(const char* name) const { return "@save copy \"" + Saved(name) + "\"\n"; }
    // The rooms' handles of a saved drawing by name.
    std::map<std::wstring, std::wstring> RoomHandles()
    {
        // Reads m_db, so a drawing has to be loaded there first, normally by AutoAreasOf. Outlines
        // without a room record are passed over.
        std::map<std::wstring, std::wstring> handles;
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            host::StringList room;
            if (hostutil::ReadXDataStrings(id, L"KXTEST_ROOM", room) ==
                    hostutil::XDataRead::Found &&
                !room.empty())
                handles[room.front()] = id.GetHandle().ToText();
        }
        return handles;
    }
    // The automatic areas of a saved drawing, in drawing order.
    std::vector<SavedAutoArea> AutoAreasOf(const char* name)
    {
        std::vector<SavedAutoArea> areas;
        auto read = host::dxf::Read(m_root / name);
        // A non-fatal check, as a fatal one can't be used in a function that returns a value. An
        // unreadable drawing fails the test here and gives an empty list.
        EXPECT_TRUE(read) << name;
        if (!read)
            return areas;
        // Kept in the fixture so that the database outlives this call for RoomHandles and the
        // block count. The database of an earlier call is destroyed here, and its ids go with it.
        m_db = std::make_unique<host::Database>(std::move(read->db));
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            if (!kxreport::IsArea(id))
                continue;
            SavedAutoArea area;
            area.outline = kxreport::ReadAreaOutline(id).value_or(std::vector<host::Point3d>{});
            auto reference = host::OpenForRead<host::BlockReference>(id);
            area.colour = reference->ColorIndex();
            (void)hostutil::ReadXDataStrings(*reference, L"KX_ATTR", area.attributes);
            host::StringList link;
            // The record's first string is the handle of the room the area was made from, which is
            // how the tests match an area to its room.
            if (hostutil::ReadXDataStrings(*reference, L"KX_AUTOAREA", link) && !link.empty())
                area.link = link.front();
            // The label is a text inside the area's block, not an attribute; if there were several
            // texts, the last one would be kept.
            for (host::ObjectId inner :
                 host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(inner))
                    area.label = text->TextString();
            areas.push_back(area);
        }
        return areas;
    }
    static std::vector<host::Point3d> Rectangle(double x, double y)
    {
        return {{x, y, 0}, {x + 4000, y, 0}, {x + 4000, y + 3000, 0}, {x, y + 3000, 0}};
    }
    // Kinds for the first two rooms (会議室A 会議室, 事務室B 事務室), none for 倉庫C, then 実行.
    static std::string ChooseKindsAndRun()
    {
        // In dialog #215, 245 holds the kind of the first listed room and 212 that of the second;
        // 255 starts the making. The third room is left ticked but without a kind.
        return "KX_AIN_REPORT_AUTOAREA\n@ui #215 245 select \"会議室\"\n"
               "@ui #215 212 select \"事務室\"\n@ui #215 255 click\n";
    }
};

TEST_F(AutoAreaLoadTest, WithAnotherCustomerTheCommandDoesNothingAtAll)
{
    // The modules are installed here so that the silence can only come from the customer name and
    // not from a missing room source.
    InstallRoomModules();
    for (const wchar_t* customer : {L"", L"ほか"}) {
        SetCustomer(customer);
        const auto run = Run(Open() + "KX_AIN_REPORT_AUTOAREA\n@ui #215 258 click\n");
        // The script's window action needs an open dialog. This message from the host therefore
        // proves that the command opened none, and both output streams are searched for it.
        EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"),
                  std::string::npos)
            << "no dialog: " << run.out;
        EXPECT_EQ(run.out.find("部屋名"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("データベース"), std::string::npos) << run.out;
    }
}

TEST_F(AutoAreaLoadTest, TheDrawingsRoomsAreListedAndTheTickedOnesWithAKindBecomeAreas)
{
    InstallRoomModules();
    const auto run = Run(Open() + ChooseKindsAndRun() + "@picture #215 \"" + Saved("dialog.png") +
                         "\"\n" + SaveAs("made.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("no prompt waits"), std::string::npos) << run.out;
    // A ticked room without a kind is reported by name and skipped. The other two are still made,
    // and the closing message appears all the same.
    EXPECT_NE(run.out.find("ERROR:区画が選択されていません.(倉庫C)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("設定が終了しました."), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "dialog.png"));

    const auto areas = AutoAreasOf("made.dxf");
    ASSERT_EQ(areas.size(), 2u) << run.out;
    // Taken after AutoAreasOf, which loaded made.dxf into m_db, so rooms and areas come from the
    // same saved drawing.
    const auto handles = RoomHandles();
    const SavedAutoArea& meeting = areas[0];
    EXPECT_TRUE(HasCorners(meeting.outline, Rectangle(0, 0)));
    EXPECT_EQ(meeting.label, L"会議室");
    EXPECT_EQ(meeting.colour, 256) << "no colour row: ByLayer";
    // The expected value has lost the leading blank that the kind file holds.
    EXPECT_EQ(meeting.attributes, (host::StringList{L"4|区画設定|0.00|", L"KUKU|会議室|1|0|1|1|"}));
    EXPECT_EQ(meeting.link, handles.at(L"会議室A"));
    const SavedAutoArea& office = areas[1];
    EXPECT_TRUE(HasCorners(office.outline, Rectangle(5000, 0)));
    EXPECT_EQ(office.label, L"事務室");
    EXPECT_EQ(office.colour, 3) << "the kind's colour row";
    EXPECT_EQ(office.attributes,
              (host::StringList{L"4|区画設定|0.00|", L"KUKU|事務室|1|0|1|1|", L"KUET|0|1|0|1|1|"}));
    EXPECT_EQ(office.link, handles.at(L"事務室B"));
}

TEST_F(AutoAreaLoadTest, MakingTwiceLeavesOneAreaPerRoom)
{
    InstallRoomModules();
    // The dialog stays open with its choices after the first run, so a second click on 255 makes
    // the same rooms again.
    const auto run =
        Run(Open() + ChooseKindsAndRun() + "@ui #215 255 click\n" + SaveAs("twice.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto areas = AutoAreasOf("twice.dxf");
    ASSERT_EQ(areas.size(), 2u) << run.out;
    // Two areas alone could also be two for one room; different links show that each belongs to
    // its own.
    EXPECT_NE(areas[0].link, areas[1].link);
    std::size_t blocks = 0;
    // Counts the anonymous blocks left in the file. Erasing just the old references would leave
    // four here, two from each run.
    for (host::ObjectId id : host::OpenForRead<host::BlockTable>(m_db->BlockTableId())->Records())
        if (auto block = host::OpenForRead<host::BlockRecord>(id); block && block->IsAnonymous())
            ++blocks;
    EXPECT_EQ(blocks, 2u) << "the first run's area blocks went with their areas";
}

TEST_F(AutoAreaLoadTest, AnUntickedRoomIsNotMadeAndACommaSeparatesTheHeader)
{
    InstallRoomModules();
    SetSeparator(L",");
    // Both rooms get a kind and then the second is unticked by its name, so it is the tick and not
    // a missing kind that keeps it out.
    const auto run = Run(Open() +
                         "KX_AIN_REPORT_AUTOAREA\n@ui #215 245 select \"会議室\"\n"
                         "@ui #215 212 select \"事務室\"\n@ui #215 \"事務室B\" check 0\n"
                         "@ui #215 255 click\n" +
                         SaveAs("comma.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto areas = AutoAreasOf("comma.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    EXPECT_EQ(areas[0].label, L"会議室");
    // The separator setting applies to the item records as well as the header. The kind file is
    // still written with bars and is read correctly, so its own separator does not follow the
    // setting.
    EXPECT_EQ(areas[0].attributes,
              (host::StringList{L"4,区画設定,0.00,", L"KUKU,会議室,1,0,1,1,"}));
}

TEST_F(AutoAreaLoadTest, SavingWritesTheRoomsWithAKindAndReopeningRestoresThem)
{
    InstallRoomModules();
    // Control 256 saves the table, and the message box that follows has to be answered or the
    // script would not get past it.
    auto run = Run(Open() +
                   "KX_AIN_REPORT_AUTOAREA\n@ui #215 245 select \"会議室\"\n"
                   "@ui #215 212 select \"事務室\"\n@ui #215 256 click\n@msgbox ok\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto table = host::ReadTextFile(DatabaseFolder() / "LinkInfo.lif");
    ASSERT_TRUE(table) << run.out;
    // One row for each room with a kind, as room name and kind name. 倉庫C has no kind and gets no
    // row.
    EXPECT_EQ(table->text, L"会議室A|会議室\r\n事務室B|事務室\r\n");

    // A new run: the kinds come from the table, the third room still has none.
    run = Run(Open() + "KX_AIN_REPORT_AUTOAREA\n@ui #215 255 click\n" + SaveAs("restored.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto areas = AutoAreasOf("restored.dxf");
    ASSERT_EQ(areas.size(), 2u) << run.out;
    EXPECT_EQ(areas[0].label, L"会議室");
    EXPECT_EQ(areas[1].label, L"事務室");
    // The room without a row is still listed and ticked, so it is reported again just as it was
    // before saving.
    EXPECT_NE(run.out.find("(倉庫C)"), std::string::npos) << run.out;
}

TEST_F(AutoAreaLoadTest, PickedRoomsOneByOneAreTheOnesMade)
{
    InstallRoomModules();
    // 会議室A's right edge, the outline that is no room, 事務室B's right edge (the sheet frame
    // runs along the bottom), then Escape.
    const auto run = Run(Open() +
                         "KX_AIN_REPORT_AUTOAREA\n@ui #215 257 click\n@pick 4000,1500\n"
                         "@pick 14000,1500\n@pick 9000,1500\n@esc\n"
                         "@ui #215 245 select \"事務室\"\n@ui #215 212 select \"会議室\"\n"
                         "@ui #215 255 click\n" +
                         SaveAs("picked.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Picking the plain outline gives a message but does not end the picking: the third pick is
    // still taken.
    EXPECT_NE(run.out.find("ERROR:室ｵﾌﾞｼﾞｪｸﾄではありません."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("(倉庫C)"), std::string::npos) << "not picked: " << run.out;
    const auto areas = AutoAreasOf("picked.dxf");
    ASSERT_EQ(areas.size(), 2u) << run.out;
    const auto handles = RoomHandles();
    // The kinds are chosen crosswise, 事務室 for 会議室A and 会議室 for 事務室B, so the label must follow the
    // choice in the dialog and not the room's name.
    EXPECT_EQ(areas[0].label, L"事務室");
    EXPECT_EQ(areas[0].link, handles.at(L"会議室A"));
    EXPECT_TRUE(HasCorners(areas[0].outline, Rectangle(0, 0)));
    EXPECT_EQ(areas[1].label, L"会議室");
    EXPECT_EQ(areas[1].link, handles.at(L"事務室B"));
}

TEST_F(AutoAreaLoadTest, ARoomOfAnAttachedDrawingIsMadeWhereTheReferenceShowsIt)
{
    InstallRoomModules();
    // The rooms' drawing, 会議室A at (0,0)-(4000,3000), attached to an empty plan at (20000,0)
    // turned a quarter.
    fs::rename(m_root / "rooms.dxf", m_root / "xrooms.dxf");
    {
        // Open() loads rooms.dxf by name, so the plan is written under that name once the rooms'
        // drawing has been moved aside.
        host::Database plan = host::Database::CreateDefault();
        auto block = std::make_unique<host::BlockRecord>(L"XROOMS");
        // The stored path ends in .dwg while the file beside the plan is xrooms.dxf, so the test
        // relies on the host finding the one for the other.
        ASSERT_EQ(block->SetPathName(L"xrooms.dwg"), host::Status::Ok);
        ASSERT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId blockId;
        {
            auto blocks = plan.OpenForWrite<host::BlockTable>(plan.BlockTableId());
            blockId = *blocks->Add(std::move(block));
        }
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d(20000, 0, 0), blockId);
        ASSERT_EQ(reference->SetRotationRad(std::numbers::pi / 2), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(plan.ModelSpaceId());
        (void)space->AppendEntity(std::move(reference));
        // Closed by hand because the drawing is written in the same scope, before the destructor
        // would close it.
        space.Close();
        ASSERT_TRUE(host::dxf::Write(plan, m_root / "rooms.dxf"));
    }
    const auto run = Run(Open() +
                         "KX_AIN_REPORT_AUTOAREA\n@ui #215 245 select \"会議室\"\n"
                         "@ui #215 255 click\n" +
                         SaveAs("xref.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto attached = host::dxf::Read(m_root / "xrooms.dxf");
    ASSERT_TRUE(attached);
    // RoomHandles works on m_db, so the rooms' own drawing is put there first. The handle is
    // copied out as text because the next call replaces that database.
    m_db = std::make_unique<host::Database>(std::move(attached->db));
    const std::wstring roomHandle = RoomHandles().at(L"会議室A");
    const auto areas = AutoAreasOf("xref.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    EXPECT_EQ(areas[0].label, L"会議室");
    // A quarter turn about the insertion point takes (x, y) to (20000 - y, x). The corner (4000,
    // 0) lands on (20000, 4000), (4000, 3000) on (17000, 4000) and (0, 3000) on (17000, 0).
    EXPECT_TRUE(HasCorners(areas[0].outline,
                           {{20000, 0, 0}, {20000, 4000, 0}, {17000, 4000, 0}, {17000, 0, 0}}));
    EXPECT_EQ(areas[0].link, roomHandle) << "the room's handle in its own drawing";
}

TEST_F(AutoAreaLoadTest, UntickingAllMakesNothingTickingAllMakesThemAndClosingStopsTheMaking)
{
    InstallRoomModules();
    // All three rooms get a kind here, so the ticks alone decide how many areas are made.
    const std::string kinds =
        "KX_AIN_REPORT_AUTOAREA\n@ui #215 245 select \"会議室\"\n"
        "@ui #215 212 select \"事務室\"\n@ui #215 213 select \"会議室\"\n";
    auto run =
        Run(Open() + kinds + "@ui #215 254 click\n@ui #215 255 click\n" + SaveAs("none.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(AutoAreasOf("none.dxf").empty()) << run.out;
    // With no room ticked, the closing message is missing as well as the areas.
    EXPECT_EQ(run.out.find("設定が終了しました."), std::string::npos) << run.out;

    // Everything is unticked by 254 before 253 ticks it again, since the rooms start ticked and
    // 253 alone would show nothing.
    run = Run(Open() + kinds + "@ui #215 254 click\n@ui #215 253 click\n@ui #215 255 click\n" +
              SaveAs("all.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(AutoAreasOf("all.dxf").size(), 3u) << run.out;

    // Closed, the dialog is forgotten with its choices: the making stops at the first room.
    run = Run(Open() + kinds + "@ui #215 close cancel\nKX_AIN_REPORT_AUTOAREA_GO\n" +
              SaveAs("closed.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The second command is given directly, with no dialog left to hold the choices. It reports
    // the missing settings and ends normally, so the drawing can still be saved and checked.
    EXPECT_NE(run.out.find("ERROR:設定情報を取得できません."), std::string::npos) << run.out;
    EXPECT_TRUE(AutoAreasOf("closed.dxf").empty());
}

TEST_F(AutoAreaLoadTest, WithoutTheCustomObjectModuleTheRoomListIsEmptyAndTheCommandSaysSo)
{
    // InstallRoomModules is left out on purpose, so no module can supply the rooms even though the
    // customer name is the right one.
    const auto run = Run(Open() + "KX_AIN_REPORT_AUTOAREA\n@ui #215 258 click\n");
    EXPECT_NE(run.out.find("message box \"\" (error): 部屋名が取得出来ません."), std::string::npos)
        << run.out;
    // The command closes its dialog after the error message, so the click that follows finds
    // nothing to act on.
    EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << "the dialog closed: " << run.out;
}

}  // namespace
