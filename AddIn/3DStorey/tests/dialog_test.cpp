// The storey dialog and the material dialog as the user meets them: the lists each opens with,
// the storey height from the frame, typed numbers kept in order, the element buttons' checks and
// results, and the material edits, sliders and their writing.
#include "AddIn/3DStorey/dialog/material_dialog.h"
#include "AddIn/3DStorey/dialog/storey_dialog.h"
#include "AddIn/3DStorey/dialog/storey_dialog_template.h"
#include "AddIn/3DStorey/storey/storey_height.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace storey {
namespace {

namespace ids = storey_ids;

// Shared set-up and helpers for driving the dialogs through window messages. CurrentElement() and
// the remembered frame texts are statics that outlive a test, so SetUp resets them, and it empties
// the transcript so that message boxes can be counted from zero.
class StoreyDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ResetCurrentElement();
        ResetFrameStoreyHeight();
        host::Transcript::Get().Clear();
    }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    // Reads the combo's window text, not a list item, so typed text shows up as well.
    static std::wstring Shown(host::ComboBox& combo) { return combo.Handle().Text(); }
    // Plays a control's notification to its dialog: the control id goes in the low word and the
    // notification code in the high word of the command message.
    static void Notify(host::Dialog& dialog, int id, int code)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    std::wstring Main() const { return steel3d::Steel3D_State().mainSettingsFile; }
    void TurnOptionOn() { WriteMainSettings(L"[ｵﾌﾟｼｮﾝ]\r\n3DSKELETONGENERATION=ON\r\n"); }
    // Marks a frame with floor "1F" and the given height. In extended data, group 1001 names the
    // application and the 1000 strings after it are its elements 0 and 1. A failed ASSERT leaves
    // this helper alone; the calling test goes on.
    void FrameWithStorey(const std::wstring& height)
    {
        const host::ObjectId frame = AppendFrame(L"P1", L"");
        auto reference = host::OpenForWrite<host::BlockReference>(frame);
        ASSERT_TRUE(reference);
        ASSERT_EQ(
            reference->SetXData(
                {{1001, std::wstring(L"KX_FLOOR")}, {1000, std::wstring(L"1F")}, {1000, height}}),
            host::Status::Ok);
    }
};

// With the option off the lists open at 4000 and -400, so the column is 4000 - 400 = 3600 high.
TEST_F(StoreyDialogTest, DefaultsGiveAColumnOf3600FromZero)
{
    CMainDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Shown(dialog.Combo(ids::kStoreyHeight)), L"4000");
    EXPECT_EQ(Shown(dialog.Combo(ids::kBeamDrop)), L"-400");
    EXPECT_EQ(Shown(dialog.Combo(ids::kBeamDepth)), L"400");
    EXPECT_EQ(Shown(dialog.Combo(ids::kSlabThickness)), L"12");
    EXPECT_EQ(dialog.Combo(ids::kBeamDrop).Count(), 9);
    Notify(dialog, ids::kColumn, host::notify::kButtonClicked);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(CurrentElement().kind, ElementKind::Column);
    EXPECT_EQ(CurrentElement().height, 3600);
    EXPECT_EQ(CurrentElement().baseLevel, 0);
}

// The option brings other defaults than the test above: drop 0, depth 600, slab 150 and eleven
// drops instead of nine. The frame's 3200 is not in the list, so it is inserted between 3000 and
// 3500 and selected.
TEST_F(StoreyDialogTest, OptionOnTakesTheFramesStoreyAndGivesTheBeamBelowIt)
{
    TurnOptionOn();
    FrameWithStorey(L"3200");
    CMainDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    const host::StringList heights = Items(dialog.Combo(ids::kStoreyHeight));
    ASSERT_EQ(heights.size(), 10u);
    EXPECT_EQ(heights[2], L"3000");
    EXPECT_EQ(heights[3], L"3200");
    EXPECT_EQ(heights[4], L"3500");
    EXPECT_EQ(Shown(dialog.Combo(ids::kStoreyHeight)), L"3200");
    EXPECT_EQ(Shown(dialog.Combo(ids::kBeamDrop)), L"0");
    EXPECT_EQ(Shown(dialog.Combo(ids::kBeamDepth)), L"600");
    EXPECT_EQ(Shown(dialog.Combo(ids::kSlabThickness)), L"150");
    EXPECT_EQ(dialog.Combo(ids::kBeamDrop).Count(), 11);
    Notify(dialog, ids::kBeam, host::notify::kButtonClicked);
    EXPECT_EQ(CurrentElement().kind, ElementKind::Beam);
    // 3200 + 0 - 600 = 2600, which puts the beam's top exactly at the storey height.
    EXPECT_EQ(CurrentElement().baseLevel, 2600);
    EXPECT_EQ(CurrentElement().baseLevel + CurrentElement().height, 3200);
    Notify(dialog, ids::kSlab, host::notify::kButtonClicked);
    EXPECT_EQ(CurrentElement().kind, ElementKind::Slab);
    // A slab hangs down from level 0, hence the negative extrusion.
    EXPECT_EQ(CurrentElement().height, -150);
    EXPECT_EQ(CurrentElement().baseLevel, 0);
}

// Both radio buttons are set by hand, because a set-check message does not clear the other button
// of the group. The base is -100 - 600 = -700; the storey height does not enter the result but
// still has to be positive.
TEST_F(StoreyDialogTest, LookingDownPutsTheBeamBelowLevelZero)
{
    CMainDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    (void)host::Send(dialog.Item(ids::kLookUp), host::msg::kButtonSetCheck, 0);
    (void)host::Send(dialog.Item(ids::kLookDown), host::msg::kButtonSetCheck, 1);
    (void)dialog.Combo(ids::kBeamDrop).Handle().SetText(L"-100");
    (void)dialog.Combo(ids::kBeamDepth).Handle().SetText(L"600");
    Notify(dialog, ids::kBeam, host::notify::kButtonClicked);
    EXPECT_EQ(CurrentElement().baseLevel, -700);
    EXPECT_EQ(CurrentElement().baseLevel + CurrentElement().height, -100);
}

TEST_F(StoreyDialogTest, PrefixSelectsAndATypedHeightIsKeptInOrder)
{
    CMainDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    host::ComboBox& heights = dialog.Combo(ids::kStoreyHeight);
    dialog.SetStoreyHeight(L"300");
    EXPECT_EQ(Shown(heights), L"3000");
    // A prefix match selects an existing item, so the count stays at nine.
    EXPECT_EQ(heights.Count(), 9);
    (void)heights.Handle().SetText(L"3300");
    // The typed 3300 is taken into the list on loss of focus, so the test sends that notification
    // before reading the items.
    Notify(dialog, ids::kStoreyHeight, host::notify::kComboKillFocus);
    const host::StringList items = Items(heights);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[2], L"3000");
    EXPECT_EQ(items[3], L"3300");
    EXPECT_EQ(items[4], L"3500");
    EXPECT_EQ(Shown(heights), L"3300");
}

TEST_F(StoreyDialogTest, AColumnAsHighAsTheDropIsRefusedWithAMessage)
{
    CMainDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    // A marker that the inputs below could not produce; finding it afterwards proves that the
    // refused press stored nothing.
    CurrentElement().height = 77;
    (void)dialog.Combo(ids::kStoreyHeight).Handle().SetText(L"3000");
    (void)dialog.Combo(ids::kBeamDrop).Handle().SetText(L"3000");
    // 3000 + 3000 passes the first half of the check, but 3000 - 3000 = 0 fails the second.
    Notify(dialog, ids::kColumn, host::notify::kButtonClicked);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // ASSERT rather than EXPECT, since boxes[0] must not be read from an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"設定値が不正です。");
    EXPECT_EQ(CurrentElement().height, 77);
}

// Derives from the storey fixture for its resets, Main() and Notify(); the storey tests themselves
// are not run again for it.
class MaterialDialogTest : public StoreyDialogTest {
protected:
    std::wstring Config() const { return Text(SystemFolder() / "KxConfig.ini"); }
    // The default "none" tells a key that was never written from one written as "0.00".
    std::wstring Key(const wchar_t* key) const
    {
        return host::ReadProfileString(Config(), L"3D躯体生成", key, L"none");
    }
    // Setting the text alone is not enough: the focus-loss notification stands for the user
    // leaving the edit, and the tests expect the value to be taken over then.
    static void Type(CMaterialDlg& dialog, int edit, const wchar_t* text)
    {
        (void)dialog.Item(edit).SetText(text);
        Notify(dialog, edit, host::notify::kEditKillFocus);
    }
};

// Edits 210 and 211 go with sliders 1 and 2, but slider 3 goes with edit 213, not 212. Clamped
// values move the sliders to the ends of 0 to 100.
TEST_F(MaterialDialogTest, TypedValuesAreClampedAndMoveTheirSliders)
{
    CMaterialDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    Type(dialog, 210, L"1.5");
    EXPECT_EQ(dialog.Item(210).Text(), L"1.00");
    EXPECT_EQ(dialog.SliderOf(1).Position(), 100);
    Type(dialog, 211, L"-0.2");
    EXPECT_EQ(dialog.Item(211).Text(), L"0.00");
    EXPECT_EQ(dialog.SliderOf(2).Position(), 0);
    // Setting a position from code does not notify the parent, so the scroll message is sent
    // separately, with the slider's handle telling the dialog which one moved.
    dialog.SliderOf(3).SetPosition(33);
    (void)host::Send(dialog.Handle(), host::msg::kHScroll, 0,
                     dialog.SliderOf(3).Handle().AsLParam());
    EXPECT_EQ(dialog.Item(213).Text(), L"0.33");
}

TEST_F(MaterialDialogTest, EditsSurviveKindSwitchesAndCancelWritesNothing)
{
    {
        // The inner block destroys the first dialog before the second is made, so the second
        // cannot inherit its unsaved edits.
        CMaterialDlg dialog(Main());
        ASSERT_TRUE(dialog.CreateModeless());
        Notify(dialog, 204, host::notify::kButtonClicked);  // 壁
        Type(dialog, 210, L"0.7");
        Notify(dialog, 205, host::notify::kButtonClicked);  // 梁
        // The beam still shows its own 0.00: the 0.7 typed before belongs to the wall alone, and
        // returning to the wall brings it back as "0.70".
        EXPECT_EQ(dialog.Item(210).Text(), L"0.00");
        Notify(dialog, 204, host::notify::kButtonClicked);
        EXPECT_EQ(dialog.Item(210).Text(), L"0.70");
        Notify(dialog, host::kIdCancel, host::notify::kButtonClicked);
    }
    EXPECT_EQ(Key(L"壁RGB-R"), L"none");
    CMaterialDlg dialog(Main());
    ASSERT_TRUE(dialog.CreateModeless());
    Notify(dialog, 204, host::notify::kButtonClicked);
    Type(dialog, 210, L"0.7");
    Notify(dialog, 205, host::notify::kButtonClicked);
    Type(dialog, 209, L"0.5");
    Notify(dialog, host::kIdOk, host::notify::kButtonClicked);
    // Both edited kinds are written although the beam was the one showing at OK. The untouched
    // column key reads "0.00", not "none", because OK writes the keys of all kinds.
    EXPECT_EQ(Key(L"壁RGB-R"), L"0.70");
    EXPECT_EQ(Key(L"梁透過率"), L"0.50");
    EXPECT_EQ(Key(L"柱RGB-B"), L"0.00");
}

}  // namespace
}  // namespace storey
