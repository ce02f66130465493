// The stool's placement window as the user meets it: its layout, the floor, height and EL lists
// coupled through the floor's level, the checks of typed heights, ELs and angles, the turn
// buttons, the window hidden at Esc and brought up to date when it is shown again.
#include "AddIn/3DStep/placement/stool_plot_dialog.h"

#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/3DStep/placement/stool_plot_template.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace step {
namespace {

namespace fs = std::filesystem;

// Every test gets a settings file that points to a project store of its own. A test that needs a
// project adds a frame to the drawing before Open, because the window takes project and floor from
// the frame's texts as it opens.
class StoolPlotDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        ResetStep();
        const fs::path store = Folder() / "store";
        fs::create_directories(store);
        // Copies are used so that the store can also hold a project made for these tests without
        // touching the sample data.
        for (const char* name : {"P1.prj", "TOWER.prj"})
            fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "プロジェクト" / name,
                          store / name);
        // Its 2F lies at 3500, the storey height of 1F.
        WriteFile(store / "STOOL.prj",
                  L"[PROJECT]\r\nNAME=STOOL\r\n[KIKI-001]\r\nFLOOR=1F\r\n"
                  L"ELEV=3500\r\n[KIKI-002]\r\nFLOOR=2F\r\nELEV=3000\r\n");
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        // The transcript is shared by the process. Starting it empty lets the tests count just the
        // message boxes they cause themselves.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        steel3d::ResetPlacement();
        ResetStep();
        SteelTest::TearDown();
    }
    // Opens the window as KX_3DSTEP does the first time; the lists keep whole numbers.
    CStoolPlotDlg& Open()
    {
        auto window = MakeStoolPlotWindow();
        EXPECT_TRUE(window);
        steel3d::Placement().plotDlg = std::move(window);
        steel3d::Steel3D_State().realPrecision = 0;
        return *StoolPlotDialog();
    }
    // Packs the control's id into the low word and the notice into the high word, the layout of a
    // Windows command message.
    static void Command(CStoolPlotDlg& dialog, int id, int code)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    // Setting the text is not enough: the window checks and takes over a value when the field
    // loses the focus. The angle is an edit box and the others are combo boxes, so the notice code
    // differs.
    static void Type(CStoolPlotDlg& dialog, int id, const std::wstring& text)
    {
        ASSERT_TRUE(dialog.Item(id).SetText(text));
        Command(
            dialog, id,
            id == plot_ids::kAngle ? host::notify::kEditKillFocus : host::notify::kComboKillFocus);
    }
    // The search starts at -1, before the first item, and wants the whole text to match. The
    // selection is made by the test, so it sends the change notice itself.
    static void Choose(CStoolPlotDlg& dialog, host::ComboBox& list, int id, const wchar_t* text)
    {
        const int index = list.FindStringExact(-1, text);
        ASSERT_GE(index, 0) << host::ToUtf8(text);
        ASSERT_GE(list.SetSelection(index), 0);
        Command(dialog, id, host::notify::kComboSelChange);
    }
    static host::StringList Items(const host::ComboBox& list)
    {
        host::StringList items;
        for (int i = 0; i < list.Count(); ++i)
            items.push_back(list.ItemText(i));
        return items;
    }
    // Returns a readable marker when nothing is chosen, which also keeps ItemText from being
    // called with a negative index.
    static std::wstring Selected(const host::ComboBox& list)
    {
        return list.Selection() >= 0 ? list.ItemText(list.Selection()) : L"<none>";
    }
    // Counts boxes by their exact text, so a message that differs in one character is not counted.
    static std::size_t Boxes(const std::wstring& text)
    {
        std::size_t count = 0;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            count += box.text == text ? 1 : 0;
        return count;
    }
};

// With no project there is no floor level to turn a height into an EL. The two fields that depend
// on it are disabled, and a typed height of 1200 goes into the placement unchanged.
TEST_F(StoolPlotDialogTest, WithoutAFrameItOpensWithAngleAndHeightZeroAndNoFloorOrEl)
{
    CStoolPlotDlg& dialog = Open();
    EXPECT_EQ(dialog.Template().id, 103);
    EXPECT_EQ(dialog.Template().caption, L"踏み台配置");
    EXPECT_EQ(dialog.Item(plot_ids::kAngle).Text(), L"0");
    EXPECT_EQ(Items(dialog.HeightList()), host::StringList{L"0"});
    EXPECT_FALSE(dialog.Item(plot_ids::kFloor).IsEnabled());
    EXPECT_FALSE(dialog.Item(plot_ids::kEl).IsEnabled());
    EXPECT_EQ(dialog.m_byProject, 0);
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus, 0, 0), 1);
    Type(dialog, plot_ids::kHeight, L"1200");
    EXPECT_EQ(dialog.ElList().Count(), 0) << "without a project the height is used as it is";
    EXPECT_EQ(dialog.TakePlacement().heightMm, 1200);
    EXPECT_FALSE(dialog.TakePlacement().hasProject);
}

// The EL is the floor's level plus the height: 3500 + 1200 = 4700 one way, 4000 - 3500 = 500 the
// other.
TEST_F(StoolPlotDialogTest, HeightAndElFollowEachOtherThroughTheFloorsLevel)
{
    AppendFrame(L"STOOL|ビル", L"2F");
    CStoolPlotDlg& dialog = Open();
    EXPECT_EQ(dialog.m_byProject, 1);
    EXPECT_EQ(Selected(dialog.FloorList()), L"2F");
    Type(dialog, plot_ids::kHeight, L"500");
    Type(dialog, plot_ids::kHeight, L"1200");
    EXPECT_EQ(Selected(dialog.ElList()), L"4700");
    // 3500 belongs to the initial height 0, and the two typed heights have added 4000 and 4700.
    EXPECT_EQ(Items(dialog.ElList()), (host::StringList{L"3500", L"4000", L"4700"}));

    Choose(dialog, dialog.ElList(), plot_ids::kEl, L"4000");
    EXPECT_EQ(Selected(dialog.HeightList()), L"500");
    // Choosing an EL whose height is already listed selects that entry and adds no second 500.
    EXPECT_EQ(Items(dialog.HeightList()), (host::StringList{L"0", L"500", L"1200"}));

    const StoolPlacement placement = dialog.TakePlacement();
    EXPECT_EQ(placement.heightMm, 500);
    EXPECT_EQ(placement.elMm, 4000);
    EXPECT_TRUE(placement.hasProject);
    EXPECT_EQ(placement.floorName, L"2F");
}

TEST_F(StoolPlotDialogTest, ATypedHeightKeepsThePrecisionsDecimals)
{
    CStoolPlotDlg& dialog = Open();
    for (const auto& [precision, shown] : {std::pair{0, L"1200"}, std::pair{2, L"1200.5"}}) {
        SCOPED_TRACE(precision);
        steel3d::Steel3D_State().realPrecision = precision;
        Type(dialog, plot_ids::kHeight, L"1200.5");
        EXPECT_EQ(dialog.m_strHeight, shown);
        EXPECT_EQ(dialog.Item(plot_ids::kHeight).Text(), shown);
    }
}

TEST_F(StoolPlotDialogTest, TypedHeightsAndElsAreCheckedAndABadOneIsResetToZero)
{
    // The EL field is enabled only with a project, so the frame is needed to try both fields.
    AppendFrame(L"STOOL|ビル", L"2F");
    CStoolPlotDlg& dialog = Open();
    // A leading minus, a leading point and an empty text pass. A minus inside the number, a second
    // point, a letter or a blank between digits is refused.
    const struct {
        const wchar_t* typed;
        bool accepted;
    } cases[] = {{L"-0.5", true},   {L".5", true},   {L"", true},    {L"1-2", false},
                 {L"1.2.3", false}, {L"12a", false}, {L"1 2", false}};
    for (const auto& c : cases) {
        for (const int field : {plot_ids::kHeight, plot_ids::kEl}) {
            SCOPED_TRACE(host::ToUtf8(c.typed) +
                         (field == plot_ids::kEl ? " in EL" : " in height"));
            // Cleared for each entry, so a box counted below belongs to this text and this field.
            host::Transcript::Get().Clear();
            Type(dialog, field, c.typed);
            // Each field has its own message. Both end in a full-width space, which matters
            // because Boxes compares the whole text.
            const wchar_t* message = field == plot_ids::kEl
                                         ? L"設置EL高さを正しく入力して下さい。　"
                                         : L"設置高さを正しく入力して下さい。　";
            EXPECT_EQ(Boxes(message), c.accepted ? 0u : 1u);
            if (!c.accepted)
                EXPECT_EQ(dialog.Item(field).Text(), L"0");
        }
    }
    Type(dialog, plot_ids::kHeight, L"");
    EXPECT_EQ(dialog.m_dHeight, 0) << "an empty height reads as 0";
}

// A turn is a quarter, and the angle wraps at 360: four left turns come back to 0, and one right
// turn from 0 gives 270. A refused angle goes back to the last good value, 45, where a refused
// height or EL becomes 0.
TEST_F(StoolPlotDialogTest, TheTurnButtonsTurnTheTypedAngleAndABadAngleShowsTheOneInUse)
{
    CStoolPlotDlg& dialog = Open();
    for (int i = 0; i < 4; ++i)
        Command(dialog, plot_ids::kTurnLeft, host::notify::kButtonClicked);
    EXPECT_EQ(dialog.Item(plot_ids::kAngle).Text(), L"0");
    Command(dialog, plot_ids::kTurnRight, host::notify::kButtonClicked);
    EXPECT_EQ(dialog.Item(plot_ids::kAngle).Text(), L"270");
    EXPECT_EQ(dialog.m_dAngle, 270);

    Type(dialog, plot_ids::kAngle, L" 45 ");
    EXPECT_EQ(dialog.m_dAngle, 45) << "blanks around a number pass";
    Type(dialog, plot_ids::kAngle, L"4 5");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // A single box also shows that the entry with blanks around it raised none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"角度を正しく入力して下さい。");
    EXPECT_EQ(boxes[0].caption, L"ERROR");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_EQ(dialog.Item(plot_ids::kAngle).Text(), L"45");
    EXPECT_EQ(dialog.m_dAngle, 45);
}

TEST_F(StoolPlotDialogTest, EscHidesTheWindowAndShowingItAgainKeepsOrResetsByTheProject)
{
    const host::ObjectId frame = AppendFrame(L"STOOL|ビル", L"2F");
    CStoolPlotDlg& dialog = Open();
    Type(dialog, plot_ids::kHeight, L"1200");
    // Esc reaches a dialog as a command with the cancel id, so no key press has to be played.
    Command(dialog, host::kIdCancel, host::notify::kButtonClicked);
    EXPECT_FALSE(dialog.Handle().IsVisible());
    ASSERT_EQ(StoolPlotDialog(), &dialog) << "hidden, not destroyed";

    // Refresh compares the frame's project with the one in use. It is still STOOL, so floor,
    // height and EL survive the hiding.
    dialog.Refresh();
    EXPECT_EQ(Selected(dialog.FloorList()), L"2F") << "the same project keeps its values";
    EXPECT_EQ(dialog.Item(plot_ids::kHeight).Text(), L"1200");
    EXPECT_EQ(dialog.Item(plot_ids::kEl).Text(), L"4700");

    // The project name is the part of the frame's text before the bar. With P1 the earlier floor
    // and values no longer apply, and the floor list starts without a selection even though the
    // frame names 1F.
    SetFrameTexts(frame, L"P1|ビル", L"1F");
    dialog.Refresh();
    EXPECT_EQ(Selected(dialog.FloorList()), L"<none>") << "another project starts afresh";
    EXPECT_EQ(dialog.Item(plot_ids::kHeight).Text(), L"0");
    EXPECT_EQ(dialog.Item(plot_ids::kEl).Text(), L"0");
    EXPECT_EQ(steel3d::Placement().projectName, L"P1");

    // A frame with empty texts counts as no project, and the window falls back to the state it has
    // when the drawing holds no frame.
    SetFrameTexts(frame, L"", L"");
    dialog.Refresh();
    EXPECT_FALSE(dialog.Item(plot_ids::kFloor).IsEnabled());
    EXPECT_FALSE(dialog.Item(plot_ids::kEl).IsEnabled());
    EXPECT_EQ(dialog.m_byProject, 0);
}

}  // namespace
}  // namespace step
