// The room usage manager: one row per name, usages from the assignment file, saving, sections of
// the ticked rooms, the row menu's outlines, short table rows, the keep-focus answer and closing.
#include "room_fixture.h"

#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"
#include "AddIn/KXGenTaniDlg/manager/room_usage_file.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "host/base/encoding.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <fstream>
#include <sstream>

namespace {

using namespace gentani_test;

// The tests work the manager as a user would, by sending its window the messages of buttons and
// menus, and then look at the drawing, the assignment file and the rows. There is one current
// manager at a time, reached through CurrentManager, so each test must end without one.
class RoomManager : public RoomDrawingTest {
protected:
    void SetUp() override
    {
        RoomDrawingTest::SetUp();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // The manager goes first, while the drawing still exists: the outlines it has drawn are
        // entities of that drawing and are erased when it closes.
        gentani::DestroyRoomManager();
        host::InputQueue::Get().Clear();
        RoomDrawingTest::TearDown();
    }
    fs::path Tables() const { return Folder() / "System" / "計算データ" / "室別諸元表（原単位表）"; }
    // This is the file for the building usage 事務所; each building usage has an assignment file of
    // its own, with the usage as the last part of the name.
    fs::path AssignmentFile() const { return Tables() / "オルムンド用事務所.csv"; }
    // Writes a table in CP932, as the product's files are.
    static void WriteCp932(const fs::path& file, const std::wstring& text)
    {
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        // Binary mode keeps the \r\n of the text as given, and the old content of the file is
        // replaced whole.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << *bytes;
    }
    gentani::CManagement& Open()
    {
        gentani::OpenRoomManager();
        gentani::CManagement* manager = gentani::CurrentManager();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    static std::vector<std::pair<std::wstring, std::wstring>> Rows(gentani::CManagement& manager)
    {
        std::vector<std::pair<std::wstring, std::wstring>> rows;
        KxListView& list = manager.RoomList();
        for (int row = 0; row < list.Count(); ++row)
            rows.emplace_back(list.ItemText(row, 0), list.ItemText(row, 1));
        return rows;
    }
    std::wstring AssignmentText() const
    {
        auto decoded = host::ReadTextFile(AssignmentFile());
        EXPECT_TRUE(decoded);
        if (!decoded)
            return {};
        EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
        std::wstring text = decoded->text;
        // Carriage returns are dropped so that expected texts can be written with \n alone. The
        // encoding is checked above because saving has to keep the file in CP932.
        std::erase(text, L'\r');
        return text;
    }
    static host::ObjectIdList Sections()
    {
        host::ObjectIdList ids;
        gentani::CollectAutoSections(ids);
        return ids;
    }
    using Row = std::pair<std::wstring, std::wstring>;
};

TEST_F(RoomManager, WithoutRoomsThereIsNoManager)
{
    gentani::OpenRoomManager();
    EXPECT_EQ(gentani::CurrentManager(), nullptr);
}

TEST_F(RoomManager, NamesGiveOneRowEachAndTheFileTheirUsage)
{
    // Six rooms give four rows: the two 事務室 share one, and so do Hall and HALL.
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    AddRoom(L"事務室", Rectangle({4000, 0}, 3000, 3000));
    AddRoom(L"Hall", Rectangle({8000, 0}, 3000, 3000));
    AddRoom(L"HALL", Rectangle({12000, 0}, 3000, 3000));
    AddRoom(L"A\nB", Rectangle({16000, 0}, 3000, 3000));
    AddRoom(L"倉庫", Rectangle({20000, 0}, 3000, 3000));
    // An entry runs up to the line that has the bar, so the lines A and B|会議室 together are the
    // entry for the room name A\nB. Hall has no entry at all and gets the first usage, 事務室, just
    // as 倉庫 does with its unknown one.
    WriteCp932(AssignmentFile(), L"事務室|会議室\r\nA\r\nB|会議室\r\n倉庫|ない用途\r\n");
    gentani::CManagement& manager = Open();
    // Case differs only: one row, under the first name; an unknown usage gives the first.
    EXPECT_EQ(Rows(manager), (std::vector<Row>{{L"事務室", L"会議室"},
                                               {L"Hall", L"事務室"},
                                               {L"A\nB", L"会議室"},
                                               {L"倉庫", L"事務室"}}));
    // Rows start ticked, so a test that wants a room left out has to clear its flag.
    EXPECT_EQ(manager.RoomList().CheckFlags(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(manager.AssignmentFile().ends_with(L"\\オルムンド用事務所.csv"))
        << host::ToUtf8(manager.AssignmentFile());
}

TEST_F(RoomManager, SavingKeepsOneEntryPerNameAndUntickedRowsToo)
{
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    AddRoom(L"事務室", Rectangle({4000, 0}, 3000, 3000));
    AddRoom(L"A\nB", Rectangle({8000, 0}, 3000, 3000));
    // No room in the drawing has this name. Its entry must survive the save, since the file also
    // serves names that are not in the present drawing.
    WriteCp932(AssignmentFile(), L"前の部屋|事務室\r\n");
    gentani::CManagement& manager = Open();
    ASSERT_TRUE(manager.RoomList().SetItemText(0, 1, L"会議室"));
    // The flag is cleared on the A\nB row, which the save button must write all the same; ticks
    // matter to it only for nothing but section making.
    manager.RoomList().CheckFlags()[1] = 0;
    (void)host::Send(manager.Handle(), host::msg::kCommand,
                     host::MakeWParam(gentani::manager_id::kSave, host::notify::kButtonClicked));
    // The old entry stays in front, then the rows follow in list order. 事務室 stands once although
    // two rooms carry it, and the line break inside A\nB is written as it is.
    EXPECT_EQ(AssignmentText(), L"前の部屋|事務室\n事務室|会議室\nA\nB|事務室\n");
    EXPECT_TRUE(Sections().empty());
    // Read back, the rows show what was saved.
    gentani::DestroyRoomManager();
    // The manager has to be destroyed before this: opening while one exists only shows that one
    // again, and the file would not be reread.
    EXPECT_EQ(Rows(Open()), (std::vector<Row>{{L"事務室", L"会議室"}, {L"A\nB", L"事務室"}}));
}

TEST_F(RoomManager, SectionsAreMadeForTheTickedRoomsOfExactlyThatName)
{
    // The rows are 事務室, Hall and 倉庫. HALL shares the row of Hall but is not taken with it, because
    // rooms are gathered by the exact name even though rows ignore case.
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    AddRoom(L"事務室", Rectangle({4000, 0}, 4000, 3000));
    AddRoom(L"Hall", Rectangle({10000, 0}, 5000, 3000));
    AddRoom(L"HALL", Rectangle({16000, 0}, 6000, 3000));
    AddRoom(L"倉庫", Rectangle({30000, 0}, 2000, 2000));
    gentani::CManagement& manager = Open();
    ASSERT_EQ(manager.RoomList().Count(), 3);
    manager.RoomList().CheckFlags()[2] = 0;  // 倉庫
    (void)host::Send(manager.Handle(), host::msg::kCommand,
                     host::MakeWParam(gentani::manager_id::kCreateSections,
                                      host::notify::kButtonClicked));
    // Saved, handed over, and the manager closes.
    EXPECT_EQ(gentani::PendingRooms().roomIds.size(), 3u);
    EXPECT_EQ(gentani::PendingRooms().buildingUsage, L"事務所");
    // The closing is checked only after the queued messages have run. The rooms handed over
    // outlive the manager, so the sections can be made after it is gone.
    host::PumpUntilIdle();
    EXPECT_EQ(gentani::CurrentManager(), nullptr);
    gentani::CreatePendingSections(true);  // what KX_CAL_GENTANI_TAREA runs
    const host::ObjectIdList sections = Sections();
    ASSERT_EQ(sections.size(), 3u);
    host::StringList names;
    for (const host::ObjectId id : sections)
        for (const std::wstring& line : Read(id, gentani::kUnitRateApp))
            if (line.rfind(L"室名:", 0) == 0)
                names.push_back(line);
    EXPECT_EQ(names, (host::StringList{L"室名:事務室", L"室名:事務室", L"室名:Hall"}));
    // 区画作成 saves the ticked rows only.
    EXPECT_EQ(AssignmentText(), L"事務室|事務室\nHall|事務室\n");
}

TEST_F(RoomManager, ShowingARoomTwiceDrawsItOnceAndClosingErasesIt)
{
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    AddRoom(L"事務室", Rectangle({4000, 0}, 3000, 3000));
    gentani::CManagement& manager = Open();
    // The message is built as the list sends it, with the row in the high word and the menu item
    // in the low word. Row 0 stands for both rooms named 事務室.
    const auto menu = [&](int item) {
        (void)host::Send(manager.Handle(), gentani::kRowMenuMessage,
                         static_cast<host::WParam>((0 << 16) | item), 0);
    };
    menu(gentani::kCustomObjectItem);
    const host::ObjectIdList first = manager.Outlines();
    ASSERT_EQ(first.size(), 4u);  // an outline and a hatch per room
    auto outline = host::OpenForRead<host::Polyline>(first[0]);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->ColorIndex(), 1);
    // The outline is closed before the next choice, because that choice erases this very entity.
    outline.Close();
    menu(gentani::kCustomObjectItem);
    // The second showing erases the first four entities and draws four new ones, so the count
    // stays at 4 and does not grow to 8.
    EXPECT_EQ(manager.Outlines().size(), 4u);
    for (const host::ObjectId id : first)
        EXPECT_TRUE(id.IsErased());
    // The ids are copied out because the manager that holds them is gone after the close message,
    // and the loop below still needs them.
    const host::ObjectIdList second = manager.Outlines();
    menu(0);  // dismissed: nothing
    EXPECT_EQ(manager.Outlines(), second);
    (void)host::Send(manager.Handle(), host::msg::kClose);
    EXPECT_EQ(gentani::CurrentManager(), nullptr);
    for (const host::ObjectId id : second)
        EXPECT_TRUE(id.IsErased());
}

TEST_F(RoomManager, ASingleRoomsSectionIsMadeAtOnceAndTheManagerStays)
{
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    AddRoom(L"倉庫", Rectangle({4000, 0}, 2000, 2000));
    gentani::CManagement& manager = Open();
    // Only the second row gets 会議室, so finding it in the record shows that the section took the
    // usage of the row named in the message.
    ASSERT_TRUE(manager.RoomList().SetItemText(1, 1, L"会議室"));
    (void)host::Send(manager.Handle(), gentani::kRowMenuMessage,
                     static_cast<host::WParam>((1 << 16) | gentani::kSingleSectionItem), 0);
    const host::ObjectIdList sections = Sections();
    ASSERT_EQ(sections.size(), 1u);
    const host::StringList record = Read(sections[0], gentani::kUnitRateApp);
    // The 部屋名称 line carries the chosen usage, not the name of the room, which is 倉庫 here.
    EXPECT_NE(std::find(record.begin(), record.end(), L"部屋名称:会議室"), record.end());
    EXPECT_NE(gentani::CurrentManager(), nullptr);
    // The single section is made while the message is handled; nothing is left pending for a later
    // command.
    EXPECT_TRUE(gentani::PendingRooms().roomIds.empty());
}

TEST_F(RoomManager, ShortTableRowsAreSkippedAndTheRestRead)
{
    WriteCp932(Tables() / "用途項目テーブル.csv", L"01|事務所\r\nlone\r\n02|学校\r\n");
    // The line without a bar is passed over, and the second 事務室 adds nothing: usages come from the
    // second field, once each, in the order first met.
    WriteCp932(Tables() / "事務所.csv", L"01|事務室|a\r\nshort\r\n02|会議室|b\r\n01|事務室|c\r\n");
    EXPECT_EQ(gentani::ReadManagerBuildingUsages(), (host::StringList{L"事務所", L"学校"}));
    EXPECT_EQ(gentani::ReadManagerRoomUsages(L"事務所"), (host::StringList{L"事務室", L"会議室"}));
}

TEST_F(RoomManager, ABuildingUsageThatIsNoFileNameWritesNothing)
{
    // The usage becomes part of a file name, so path separators, a colon and the step to the
    // parent folder are turned down, both for the assignment file and for reading the usages.
    for (const wchar_t* usage : {L"..\\outside", L"a/b", L"c:d", L"..", L""}) {
        EXPECT_FALSE(gentani::AssignmentFilePath(usage)) << host::ToUtf8(usage);
        EXPECT_TRUE(gentani::ReadManagerRoomUsages(usage).empty());
    }
    EXPECT_TRUE(gentani::AssignmentFilePath(L"事務所").value_or(L"").ends_with(
        L"室別諸元表（原単位表）\\オルムンド用事務所.csv"));
    // A bad usage in the use table shows no rows' usage and saves nothing.
    WriteCp932(Tables() / "用途項目テーブル.csv", L"09|..\\outside\r\n01|事務所\r\n");
    // The bad usage stands first in the table, so it is the one the manager starts with. Its
    // assignment path stays empty, which leaves the save button with no file to write.
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    gentani::CManagement& manager = Open();
    EXPECT_TRUE(manager.AssignmentFile().empty());
    (void)host::Send(manager.Handle(), host::msg::kCommand,
                     host::MakeWParam(gentani::manager_id::kSave, host::notify::kButtonClicked));
    // Both checks look one folder above the tables, where the step up in the usage would lead:
    // once for the name with the backslash in it and once for the plain file.
    EXPECT_FALSE(fs::exists(Folder() / "System" / "計算データ" / "オルムンド用..\\outside.csv"));
    EXPECT_FALSE(fs::exists(Folder() / "System" / "計算データ" / "outside.csv"));
}

TEST_F(RoomManager, ItKeepsTheFocusAndAnotherCommandClosesIt)
{
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    gentani::CManagement& manager = Open();
    // The answer 1 tells the host that the manager keeps the keyboard focus.
    EXPECT_EQ(host::Send(manager.Handle(), host::msg::kKeepFocus), 1);
    // Opening again shows the same manager.
    gentani::OpenRoomManager();
    // The pointer is compared, not just the presence of a manager: a second opening must not
    // replace the window and lose what was chosen in it.
    EXPECT_EQ(gentani::CurrentManager(), &manager);
    // What the main plug-in sends the registered window when another command starts.
    (void)host::Send(manager.Handle(), host::msg::kCommand,
                     host::MakeWParam(host::kIdOk, host::notify::kButtonClicked));
    // The queue is run empty before looking, so the check does not depend on whether the manager
    // closes at once or through a queued message.
    host::PumpUntilIdle();
    EXPECT_EQ(gentani::CurrentManager(), nullptr);
}

TEST_F(RoomManager, TheBuildingUsageChoiceRereadsTheUsages)
{
    // The second building usage needs both files: the table that makes 教室 a known usage, and the
    // assignment that gives it to the room 事務室.
    WriteCp932(Tables() / "学校.csv", L"01|教室|a\r\n");
    WriteCp932(Tables() / "オルムンド用学校.csv", L"事務室|教室\r\n");
    AddRoom(L"事務室", Rectangle({0, 0}, 3000, 3000));
    gentani::CManagement& manager = Open();
    // The test sets the selection and then sends the change notice itself; that notice is what
    // makes the manager read the files of the new choice.
    const host::WindowHandle combo = manager.Item(gentani::manager_id::kBuildingUsage);
    (void)host::Send(combo, host::msg::kComboSetCurSel, 1);
    (void)host::Send(manager.Handle(), host::msg::kCommand,
                     host::MakeWParam(gentani::manager_id::kBuildingUsage,
                                      host::notify::kComboSelChange));
    EXPECT_EQ(Rows(manager), (std::vector<Row>{{L"事務室", L"教室"}}));
}

}  // namespace
