// The tower settings dialog as the user meets it: Enter does nothing and only 配置 ends it with
// OK, the value grid's answers to the grid's notifications, 配置's checks and copies, the member
// lists and their kind changes, and the three pictures its frames show.
#include "AddIn/3DMast/dialog/ladder_dialog.h"
#include "AddIn/3DMast/dialog/ladder_dialog_template.h"
#include "AddIn/3DMast/dialog/setting_rows.h"
#include "AddIn/3DMast/dialog/tower_pictures.h"
#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/db/entity.h"
#include "host/ui/canvas.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using mast::Tower;
namespace ids = mast::ladder_ids;

// Drives the settings dialog through the host's messages and looks at what it leaves behind in the
// shared settings, the grid rows, the recorded message boxes and a canvas. The fixture loads
// default settings, fills the steel lists and member styles by hand, and makes this module the
// source of resources before a dialog is created. The modal test queues its input beforehand,
// while the others create the dialog modeless and send messages between checks. Settings outlive a
// dialog, so tests with several cases put back the values they depend on.
class LadderDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        mast::LoadTowerSettings();  // an empty file: every default
        mast::SteelCatalogues& lists = mast::Catalogues();
        // The lists and the styles below overlap only in part. RBφ16 and FB9x have no style and
        // must not be offered; ONLYSTYLE is in no list and must not appear either.
        lists.rodNames = {L"RBφ16", L"RBφ19"};
        lists.flatBarNames = {L"FB50x6", L"FB9x", L"FB65x6"};
        lists.angleNames = {L"L50x50x6", L"L65x65x6"};
        // Deliberately in another order than the lists: L65x65x6 comes first here but second in
        // the combo boxes, so the tests can tell that the list's order is kept.
        steel3d::Steel3D_State().memberStyles = {L"L65x65x6", L"FB65x6", L"RBφ19", L"FB50x6",
                                                 L"L50x50x6", L"ONLYSTYLE"};
        // Held in an optional so that the resource module stays in force from here until TearDown,
        // covering the dialog template and the pictures.
        m_resources.emplace(host::ThisModule());
        // The transcript is shared by the whole process, so message boxes from earlier tests would
        // otherwise be counted.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        m_resources.reset();
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        SteelTest::TearDown();
    }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    // Sends the command message that the button itself would send. The call returns after the
    // dialog has handled it, so results can be checked at once.
    static void Click(mast::CLadderDlg& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         0);
    }
    // Selecting an entry from code does not tell the dialog about it, as in Windows, so the change
    // notification is sent separately after the selection is set.
    static void Choose(mast::CLadderDlg& dialog, int id, int index)
    {
        (void)dialog.Combo(id).SetSelection(index);
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kComboSelChange),
                         0);
    }
    std::optional<host::ScopedResourceModule> m_resources;
};

TEST_F(LadderDialogTest, EnterDoesNothingAndOnlyPlaceEndsTheDialogWithOk)
{
    struct Case {
        const char* what;
        std::vector<host::InputEvent> inputs;
        int result;
        double placementWidth;  // 0: nothing copied
    };
    // Actions name the dialog by its resource id and the control by its own, since no window
    // exists yet when they are queued.
    const host::UiAction place{.windowId = ids::kResource, .controlId = ids::kPlace};
    const host::UiAction cancel{.windowId = ids::kResource, .controlId = host::kIdCancel};
    const Case cases[] = {
        {"Enter alone leaves the dialog open until the inputs run out",
         {host::KeyPress{.virtualKey = 0x0D}}, host::kIdCancel, 0},
        {"Enter, then 配置", {host::KeyPress{.virtualKey = 0x0D}, place}, host::kIdOk, 500},
        {"キャンセル", {cancel}, host::kIdCancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings persist from case to case. Without this, the 500 copied by the confirmed case
        // would still be there when the cancelled one is checked.
        Tower().placementWidth = 0;
        // RunModal does not return until the dialog ends, so its whole input has to be queued
        // first.
        for (const host::InputEvent& input : c.inputs)
            host::InputQueue::Get().Push(input);
        mast::CLadderDlg dialog;
        EXPECT_EQ(dialog.RunModal(), c.result);
        EXPECT_EQ(Tower().placementWidth, c.placementWidth);
        // An empty queue shows that Enter was taken in and ignored, not left waiting.
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    }
}

TEST_F(LadderDialogTest, TheGridShowsTheCaptionsReadOnlyAndTakesEditedValues)
{
    mast::CLadderDlg dialog;
    // Modeless, so that the test keeps control while the window is open.
    ASSERT_TRUE(dialog.CreateModeless());
    CVirtualGridCtrl& grid = dialog.Grid();
    ASSERT_EQ(grid.GetRowCount(), mast::kSettingRowCount);
    ASSERT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 180);
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 65);
    EXPECT_TRUE(grid.GetColumn(0)->GetFixedSize());
    // The first row, one from the middle and the last; cells are addressed as column, then row.
    for (int row : {0, 12, 20}) {
        SCOPED_TRACE(row);
        const mast::SettingRow& setting = mast::SettingRows()[static_cast<std::size_t>(row)];
        EXPECT_EQ(grid.GetCellText({0, row}), setting.caption);
        EXPECT_EQ(grid.GetCellText({1, row}), setting.valueText);
        EXPECT_TRUE(grid.IsCellReadOnly({0, row}));
        EXPECT_FALSE(grid.IsCellReadOnly({1, row}));
    }
    std::wstring edited = L"1234.5";
    // An edit in the value column reaches the shared row text at once, without confirming the
    // dialog.
    grid.SetEditText({1, 12}, edited);
    EXPECT_EQ(mast::SettingRows()[12].valueText, L"1234.5");
    std::wstring caption = L"changed";
    // The same call on column 0 must change nothing, since captions are read-only.
    grid.SetEditText({0, 12}, caption);
    EXPECT_EQ(mast::SettingRows()[12].caption, L"カゴ取付高さ");
}

TEST_F(LadderDialogTest, TheGridsNotificationsAreAnsweredAsTheirCodesAsk)
{
    mast::CLadderDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    mast::SettingRows()[3].valueText = L"777.00";
    // Each row describes one notification and its effect on both the record and setting row 3.
    // Requests for column 2 or row 21 are out of range and leave the text empty.
    struct Case {
        const char* what;
        int code, column, row;
        const wchar_t* text;  // the record's text before
        const wchar_t* answeredText;
        int answeredState;
        const wchar_t* rowText;  // row 3's value text after
    };
    const Case cases[] = {
        {"a caption", GVN_GETCELLDATA, 0, 3, L"", L"ステージ取付高さ", 0, L"777.00"},
        {"a value", GVN_GETCELLDATA, 1, 3, L"", L"777.00", 0, L"777.00"},
        {"no third column", GVN_GETCELLDATA, 2, 3, L"", L"", 0, L"777.00"},
        {"no row 21", GVN_GETCELLDATA, 1, 21, L"", L"", 0, L"777.00"},
        {"a value set", GVN_SETCELLTEXT, 1, 3, L"12", L"12", 0, L"12"},
        {"a caption is not set", GVN_SETCELLTEXT, 0, 3, L"12", L"12", 0, L"777.00"},
        {"the state", GVN_GETCHECKSTATE, 1, 3, L"", L"", 1, L"777.00"},
        {"edit permission", GVN_HEADERCLICK, 1, 3, L"x", L"x", 0, L"777.00"},
        {"item search", GVN_CELLDBLCLICK, 1, 3, L"x", L"x", 0, L"777.00"},
        {"incremental search", GVN_EDITBUTTON, 1, 3, L"x", L"x", 0, L"777.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case that sets a value changes this row, so it is restored before each case.
        mast::SettingRows()[3].valueText = L"777.00";
        NMVIRTUALGRID record;
        // Filled in as the grid would do it, with its window, control id and code, so the dialog's
        // own notification handler is tested without going through the grid.
        record.hdr = {dialog.Grid().Handle(), static_cast<std::uintptr_t>(ids::kGrid), c.code};
        record.column = c.column;
        record.row = c.row;
        record.text = c.text;
        // The return value is 0 for each code, handled or not. The answer travels back in the
        // record, whose address is the message's last argument.
        EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kNotify, ids::kGrid,
                             host::LParamFromPointer(&record)),
                  0);
        EXPECT_EQ(record.text, c.answeredText);
        EXPECT_EQ(record.checkState, c.answeredState);
        EXPECT_EQ(mast::SettingRows()[3].valueText, c.rowText);
    }
}

TEST_F(LadderDialogTest, PlaceChecksTheRowsWithAWarningAndClosesOnlyWhenTheyPass)
{
    // Texts are pairs of row and value typed into the grid. The check runs whether the dialog
    // closes or stays open, and so can also prove that a refused input copied nothing.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const wchar_t*>> texts;
        const wchar_t* message;  // null: the dialog closes
        std::function<void()> check;
    };
    // A count or width of 0 switches its group off instead of being an error, and the rows that
    // depend on it are then not checked: plate count 0 passes although plate W is 0 too. The cage
    // mounting height has no such way out while the cage is on.
    const Case cases[] = {
        {"cage mounting height 0", {{12, L"0"}}, L"カゴ取付高さを正しく入力して下さい。　",
         [] { EXPECT_EQ(Tower().placementWidth, 0); }},
        {"plate count 0 with plate W 0", {{16, L"0"}, {18, L"0"}}, nullptr,
         [] {
             EXPECT_EQ(Tower().plateSwitch, 0);
             EXPECT_EQ(Tower().plateCount, 0);
         }},
        {"cage support count 0 with its spacing 0", {{13, L"0"}, {14, L"0"}}, nullptr,
         [] { EXPECT_EQ(Tower().cageSwitch, 0); }},
        {"ladder-top width 0", {{11, L"0"}}, nullptr,
         [] {
             EXPECT_EQ(Tower().ladderTopSwitch, 0);
             EXPECT_EQ(Tower().placementTopOffset, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted case leaves its zeros and switches in the shared settings, so each case
        // starts again from the defaults.
        mast::ResetTowerSettings();
        mast::LoadTowerSettings();
        // Cleared for each case, so that exactly one box can be expected after a refusal.
        host::Transcript::Get().Clear();
        mast::CLadderDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        for (const auto& [row, text] : c.texts) {
            std::wstring value = text;
            dialog.Grid().SetEditText({1, row}, value);
        }
        Click(dialog, ids::kPlace);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
            // A modeless dialog gives no result code; whether its window still exists shows if the
            // input was accepted.
            EXPECT_TRUE(dialog.Handle().Exists());
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(dialog.Handle().Exists());
        }
        c.check();
    }
}

TEST_F(LadderDialogTest, TheMemberListsHoldOnlyStyledMembersAndAKindChangeTakesTheFirst)
{
    // Three kinds of bad stored values are set before the dialog is created: a member that no list
    // holds, an empty member name and a kind index outside the cage's list of two.
    Tower().side = {1, L"平鋼", L"FB99x9"};  // a member the list does not hold
    Tower().support = {0, L"丸鋼", L""};
    Tower().cage = {5, L"?", L""};
    mast::CLadderDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Items(dialog.Combo(ids::kSideKind)),
              (host::StringList{L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"}));
    EXPECT_EQ(Items(dialog.Combo(ids::kCageKind)), (host::StringList{L"丸鋼", L"平鋼"}));
    EXPECT_EQ(Items(dialog.Combo(ids::kStageSupportKind)), (host::StringList{L"Ｌ形鋼"}));
    // FB9x is left out for want of a style, and the rest keep the list's order. The stored FB99x9
    // is not found, so the first entry is selected.
    EXPECT_EQ(Items(dialog.Combo(ids::kSideMember)), (host::StringList{L"FB50x6", L"FB65x6"}));
    EXPECT_EQ(dialog.Combo(ids::kSideMember).Selection(), 0);
    EXPECT_EQ(Items(dialog.Combo(ids::kStageSupportMember)),
              (host::StringList{L"L50x50x6", L"L65x65x6"}));
    // Opening the dialog already writes the replacement for the empty name into the settings. It
    // is RBφ19 because RBφ16, the first in the list, has no style.
    EXPECT_EQ(Tower().support.memberName, L"RBφ19");
    EXPECT_EQ(dialog.Combo(ids::kCageKind).Selection(), 0);

    // A new kind refills the member list, selects its first entry and stores kind index, kind name
    // and member name at once, before the dialog is confirmed.
    Choose(dialog, ids::kSupportKind, 3);
    EXPECT_EQ(Items(dialog.Combo(ids::kSupportMember)),
              (host::StringList{L"L50x50x6", L"L65x65x6"}));
    EXPECT_EQ(dialog.Combo(ids::kSupportMember).Selection(), 0);
    EXPECT_EQ(Tower().support.kindIndex, 3);
    EXPECT_EQ(Tower().support.kindName, L"Ｌ形鋼");
    EXPECT_EQ(Tower().support.memberName, L"L50x50x6");
    Choose(dialog, ids::kSupportMember, 1);
    EXPECT_EQ(Tower().support.memberName, L"L65x65x6");

    Click(dialog, ids::kPlace);
    ASSERT_FALSE(dialog.Handle().Exists());
    // Confirming stores the entry the list fell back to, so the unknown FB99x9 is gone from the
    // settings.
    EXPECT_EQ(Tower().side.memberName, L"FB50x6");
    EXPECT_EQ(Tower().side.kindName, L"平鋼");
}

TEST_F(LadderDialogTest, EachFrameShowsItsBitmapAtItsTopLeftCorner)
{
    mast::CLadderDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const std::pair<int, unsigned> frames[] = {{ids::kPlanFrame, ids::kPlanBitmap},
                                               {ids::kSectionFrame, ids::kSectionBitmap},
                                               {ids::kCagePlanFrame, ids::kCagePlanBitmap}};
    for (const auto& [frame, bitmapId] : frames) {
        SCOPED_TRACE(frame);
        // Loaded here independently of the dialog, so that size and pixels are compared with the
        // resource itself.
        const std::optional<host::Bitmap> bitmap =
            host::LoadModuleBitmap(host::ThisModule(), bitmapId);
        ASSERT_TRUE(bitmap);
        const host::RectPx client = dialog.Item(frame).ClientRect();
        // The picture has to fit its frame, as it is expected below at its own size and not
        // scaled.
        EXPECT_LE(bitmap->Width(), client.right - client.left);
        EXPECT_LE(bitmap->Height(), client.bottom - client.top);
        // The frame's paint, on a canvas of its client area as a render hands it over.
        host::Canvas canvas(client.right, client.bottom);
        (void)host::Send(dialog.Item(frame), host::msg::kPaint, host::WParamFromPointer(&canvas));
        // Only a blit of the bitmap's exact size at the origin counts. A stretched, shifted or
        // repeated picture makes the count differ from 1.
        int shown = 0;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Blit && op.image != nullptr &&
                op.image->Width() == bitmap->Width() && op.image->Height() == bitmap->Height() &&
                op.rect == host::RectPx{0, 0, bitmap->Width(), bitmap->Height()})
                ++shown;
        EXPECT_EQ(shown, 1);
        // The recording shows that the picture was drawn, but not that it stayed visible.
        // Comparing the rendered pixels at the middle and near the corner catches something
        // painted over it there.
        const host::Bitmap pixels = canvas.RenderToBitmap();
        for (const host::PointPx at : {host::PointPx{bitmap->Width() / 2, bitmap->Height() / 2},
                                       host::PointPx{10, 10}})
            EXPECT_EQ(pixels.ColorAt(at.x, at.y), bitmap->ColorAt(at.x, at.y));
    }
}

}  // namespace
