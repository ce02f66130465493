// The block-creation palette in this process: opened once and shown again, its floors and fields,
// the master table it starts with and the one chosen, its buttons' flags, the attribute edit and
// the block check on a ByLayer block, and its picture.
#include "AddIn/3DBlockMake/master/master_dialog.h"
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace block3d::test {
namespace {

namespace ids = block_dialog;

class PaletteTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        const fs::path store = Folder() / "store";
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        WriteFile(
            store / "T1.prj",
            L"[PROJECT]\r\nNAME=T1\r\n[KIKI-001]\r\nFLOOR=B1\r\nELEV=4000\r\n"
            L"[KIKI-002]\r\nFLOOR=1F\r\nELEV=4500\r\n[KIKI-003]\r\nFLOOR=2F\r\nELEV=4000\r\n");
        const fs::path root = SystemFolder() / P(L"ブロック部品登録") / P(L"ﾏｽﾀCSV");
        WriteFile(root / P(L"ﾏｽﾀCSV.odr"), L"m50kikai\r\n60電気設備\r\n");
    }
    void AddFrame(const std::wstring& project, const std::wstring& floor)
    {
        const host::ObjectId frame = AddReference(AddBlock(L"KX_WAKU"));
        WriteStrings(frame, L"KX_PROJECT", {project});
        WriteStrings(frame, L"KX_FLOOR", {floor});
    }
    CBlockCreateDlg& Open()
    {
        Command3DBlockMake();
        CBlockCreateDlg* dialog = Palette();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static void Click(CBlockCreateDlg& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         dialog.Item(id).AsLParam());
    }
    std::wstring MasterRoot() const { return Text(SystemFolder()) + L"\\ブロック部品登録\\ﾏｽﾀCSV"; }
};

TEST_F(PaletteTest, TheFloorsOfTheProjectFillTheComboAndTheFieldsFollowEachOther)
{
    AddFrame(L"T1", L"2F");
    CBlockCreateDlg& dialog = Open();
    EXPECT_EQ(dialog.FloorNames(), (host::StringList{L"B1", L"1F", L"2F"}));
    EXPECT_EQ(dialog.Item(ids::kFloor).Text(), L"2F");
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"0");
    EXPECT_EQ(dialog.Item(ids::kElevation).Text(), L"4500");
    ASSERT_TRUE(dialog.Item(ids::kHeight).SetText(L"abc"));
    dialog.LeaveHeight();
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"0");
    ASSERT_TRUE(dialog.Item(ids::kHeight).SetText(L"-250"));
    dialog.LeaveHeight();
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"-250");
    EXPECT_EQ(dialog.Item(ids::kElevation).Text(), L"4250");
    ASSERT_TRUE(dialog.Item(ids::kElevation).SetText(L"5000"));
    dialog.HeightFromElevation();
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"500");
    EXPECT_TRUE(State().pickMode);
}

TEST_F(PaletteTest, WithoutAProjectTheFloorAndElevationAreDisabled)
{
    CBlockCreateDlg& dialog = Open();
    EXPECT_FALSE(dialog.Item(ids::kFloor).IsEnabled());
    EXPECT_FALSE(dialog.Item(ids::kElevation).IsEnabled());
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"0");
}

TEST_F(PaletteTest, TheFirstEntryOfTheOrderFileIsTheDefaultMasterAndTheLabelKeepsItsText)
{
    CBlockCreateDlg& dialog = Open();
    EXPECT_EQ(State().masterTablePath, MasterRoot() + L"\\m50kikai\\m50kikai.csv");
    EXPECT_EQ(State().masterName, L"m50kikai");
    EXPECT_EQ(dialog.Item(ids::kMasterName).Text(), L"50機械設備");
}

TEST_F(PaletteTest, AChosenMasterIsShownUpperCasedWithoutItsExtension)
{
    CBlockCreateDlg& dialog = Open();
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = master_dialog::kResource, .controlId = host::kIdOk});
    Command3DAS01();
    EXPECT_EQ(State().masterTablePath, MasterRoot() + L"\\m50kikai\\m50kikai.csv");
    EXPECT_EQ(State().masterName, L"m50kikai.csv");
    EXPECT_EQ(dialog.Item(ids::kMasterName).Text(), L"M50KIKAI");
    EXPECT_FALSE(State().electrical);
    EXPECT_EQ(MasterLabelOf(L"abc.csv"), L"ABC");
    EXPECT_EQ(MasterLabelOf(L"空調Ab"), L"空調AB");
}

TEST_F(PaletteTest, ShowingTheVisiblePaletteAgainOnlyRefreshesTheProjectAndClearsTheSelection)
{
    CBlockCreateDlg& dialog = Open();
    ASSERT_TRUE(dialog.Item(ids::kHeight).SetText(L"1234"));
    AddFrame(L"T1", L"1F");
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    Doc().SetPickFirst({line});
    Command3DBlockMake();
    EXPECT_EQ(Palette(), &dialog);
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"1234") << "the dialog is not set up again";
    EXPECT_EQ(State().projectName, L"T1");
    EXPECT_EQ(State().floorName, L"1F");
    EXPECT_TRUE(Doc().PickFirst().empty());
    // Hidden, it is shown again with its contents.
    (void)dialog.Handle().Show(host::ShowCommand::Hide);
    Command3DBlockMake();
    EXPECT_TRUE(dialog.Handle().IsVisible());
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"1234");
}

TEST_F(PaletteTest, ThePointButtonSetsTheElectricalFlagFromTheMasterPath)
{
    CBlockCreateDlg& dialog = Open();
    for (const bool electrical : {true, false}) {
        State().masterTablePath = electrical ? L"x\\60電気設備\\60電気設備.csv" : L"x\\50\\50.csv";
        State().pointEditing = true;
        Click(dialog, ids::kPoints);
        EXPECT_EQ(State().electrical, electrical);
        EXPECT_FALSE(State().pointEditing);
    }
}

TEST_F(PaletteTest, WithoutACurrentBlockEditAndCheckSayNoBlockIsChosen)
{
    CBlockCreateDlg& dialog = Open();
    Command3DAT01();
    Command3DCK01();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"ブロック図形が選択されていません。");
        EXPECT_EQ(box.icon, host::MessageBoxIcon::Information);
    }
    EXPECT_TRUE(dialog.Item(ids::kCheck).IsVisible());
    EXPECT_FALSE(dialog.Item(ids::kUndoCheck).IsVisible());
}

TEST_F(PaletteTest, TheAttributeEditMakesTheCurrentBlockThePickFirstSelection)
{
    State().currentBlock = AddReference(AddBlock(L"EQ"));
    Command3DAT01();
    EXPECT_EQ(Doc().PickFirst(), host::ObjectIdList{State().currentBlock});
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(PaletteTest, TheCheckShowsTheBlockThickAndPutsItsByLayerWeightBack)
{
    CBlockCreateDlg& dialog = Open();
    const host::ObjectId block = AddReference(AddBlock(L"EQ"));
    State().currentBlock = block;
    (void)host::SetVarInt(L"LWDISPLAY", 0);
    dialog.ShowCheckMode(true);
    EXPECT_FALSE(dialog.Item(ids::kCheck).IsVisible());
    EXPECT_TRUE(dialog.Item(ids::kUndoCheck).IsVisible());
    EXPECT_TRUE(dialog.Item(ids::kUndoCheck).IsEnabled());
    dialog.ShowCheckMode(false);
    host::InputQueue::Get().Push(host::PickAtPoint{{10, 10, 0}});
    host::InputQueue::Get().Push(host::EnterKey{});
    Command3DCK01();
    auto reference = host::OpenForRead<host::BlockReference>(block);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::ByLayer);
    EXPECT_EQ(host::GetVarInt(L"LWDISPLAY"), 0);
    EXPECT_FALSE(host::IsHighlighted(block));
    EXPECT_TRUE(dialog.Item(ids::kCheck).IsVisible());
    EXPECT_FALSE(dialog.Item(ids::kUndoCheck).IsVisible());
    EXPECT_NE(host::Transcript::Get().Text().find(L"3Dﾌﾞﾛｯｸ確認:"), std::wstring::npos);
}

TEST_F(PaletteTest, ThePaletteIsDrawnWithItsFieldsAndButtons)
{
    AddFrame(L"T1", L"1F");
    CBlockCreateDlg& dialog = Open();
    const fs::path png = Folder() / "palette.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(png)), host::Status::Ok);
    EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
}  // namespace block3d::test
