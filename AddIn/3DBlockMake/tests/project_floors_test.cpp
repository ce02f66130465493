// The drawing's project and floor from its frame block, the project file's floor table, the
// shared settings file's message while the system folder is empty, and the height pick on a pipe.
#include "AddIn/3DBlockMake/floors/project_floors.h"

#include "AddIn/3DBlockMake/app/settings_files.h"
#include "AddIn/3DBlockMake/floors/floor_levels.h"
#include "AddIn/3DBlockMake/floors/height_pick.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/db/entities/line.h"
#include "host/ui/input_events.h"

namespace block3d::test {
namespace {

class ProjectFloorsTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        const fs::path store = Folder() / "store";
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        WriteFile(store / "T1.prj",
                  L"[PROJECT]\r\nNAME=T1\r\n[KIKI-001]\r\nFLOOR=B1\r\nELEV=4000\r\n"
                  L"[KIKI-002]\r\nFLOOR=1F\r\nELEV=4500\r\n[KIKI-003]\r\nFLOOR=2F\r\nELEV=4000\r\n"
                  L"[KIKI-004]\r\nFLOOR=3F\r\n[KIKI-005]\r\nFLOOR=4F\r\nELEV=4000\r\n");
        WriteFile(store / "NONAME.prj", L"[PROJECT]\r\n[KIKI-001]\r\nFLOOR=1F\r\nELEV=4000\r\n");
    }
    // The frame block KX_WAKU referenced once, with its project and floor records.
    void AddFrame(const std::wstring& project, const std::wstring& floor)
    {
        const host::ObjectId frame = AddReference(AddBlock(L"KX_WAKU"));
        WriteStrings(frame, L"KX_PROJECT", {project});
        WriteStrings(frame, L"KX_FLOOR", {floor});
    }
};

TEST_F(ProjectFloorsTest, TheFrameBlockGivesProjectAndFloorAndTheProjectFileItsFloors)
{
    AddFrame(L"T1|extra", L"1F");
    ASSERT_EQ(RefreshProject(), 0);
    EXPECT_EQ(State().projectName, L"T1|extra");
    EXPECT_EQ(State().floorName, L"1F");
    host::StringList names, heights;
    ReadFloorList(State().projectName, names, heights);
    // KIKI-004 has no ELEV: the table ends before it.
    EXPECT_EQ(names, (host::StringList{L"B1", L"1F", L"2F"}));
    EXPECT_EQ(heights, (host::StringList{L"4000", L"4500", L"4000"}));
    const double levels[] = {-4000, 0, 4500};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(FloorLevel(names[i], names, heights), levels[i]);
}

TEST_F(ProjectFloorsTest, WithoutAFrameBlockProjectAndFloorStayAsTheyWere)
{
    State().projectName = L"T1";
    State().floorName = L"2F";
    EXPECT_EQ(RefreshProject(), -1);
    EXPECT_EQ(State().projectName, L"T1");
    EXPECT_EQ(State().floorName, L"2F");
}

TEST_F(ProjectFloorsTest, NoProjectNoNameOrNoStoreGiveNoFloors)
{
    host::StringList names = {L"x"}, heights = {L"1"};
    ReadFloorList(L"", names, heights);
    EXPECT_TRUE(names.empty() && heights.empty());
    ReadFloorList(L"NONAME", names, heights);
    EXPECT_TRUE(names.empty()) << "the project file's NAME is empty";
    ReadFloorList(L"MISSING", names, heights);
    EXPECT_TRUE(names.empty());
    WriteConfig(L"");
    ReadFloorList(L"T1", names, heights);
    EXPECT_TRUE(names.empty()) << "no store folder";
}

TEST_F(ProjectFloorsTest, TheSharedSettingsFileIsAskedForAgainWhileTheSystemFolderIsEmpty)
{
    WriteMainSettings(L"", false);
    const std::wstring message = L"システムパスが取得出来ません。\n処理を継続出来ません。";
    EXPECT_EQ(SharedSettingsFile(), L"");
    EXPECT_EQ(SharedSettingsFile(), L"");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, message);
    EXPECT_EQ(boxes[1].text, message);
    EXPECT_EQ(boxes[0].buttons, host::MessageBoxButtons::Ok);
    EXPECT_EQ(State().sharedSettingsFile, L"");
    // Once the folder is set the file is found and kept, with no further message.
    WriteMainSettings(L"");
    EXPECT_EQ(SharedSettingsFile(), Text(SystemFolder()) + L"\\KxConfig.ini");
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ProjectFloorsTest, APipeGivenByItsTopGivesItsHeightLessItsSize)
{
    const host::ObjectId pipe =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1000, 0, 0}));
    WriteStrings(pipe, L"KX_LINK", {L"1|||0||1|"});
    WriteStrings(pipe, L"KX_ATTR", {L"3|PIPE|1.00|", L"S401|2800|", L"$TCB|TOP|", L"$P04|100|"});
    const host::ObjectId plain =
        Append(std::make_unique<host::Line>(host::Point3d{0, 500, 0}, host::Point3d{1000, 500, 0}));
    EXPECT_DOUBLE_EQ(HeightOf(pipe), 2700.0);
    // With the pick mode on, an object without the records is asked for again.
    host::InputQueue::Get().Push(host::PickByHandle{{Hex(plain)}});
    host::InputQueue::Get().Push(host::PickByHandle{{Hex(pipe)}});
    EXPECT_EQ(PickHeightText(true), L"2700");
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(PickHeightText(false), L"0");
}

}  // namespace
}  // namespace block3d::test
