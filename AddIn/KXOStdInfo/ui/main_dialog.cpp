/*
 * Builds the main dialog and runs its jobs from button clicks, which OnMessage sends to one method
 * each. A job checks the settings, has the user pick a standard drawing or collects them all, and
 * hands the resulting texts and outline to another dialog. Picked data lives in locals for the
 * length of one job, so the jobs do not depend on each other's results or order.
 */
#include "AddIn/KXOStdInfo/ui/main_dialog.h"

#include "AddIn/KXOStdInfo/frames/frame_grid.h"
#include "AddIn/KXOStdInfo/frames/frame_marks.h"
#include "AddIn/KXOStdInfo/frames/pick_point.h"
#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/KXOStdInfo/ui/dialog_items.h"
#include "AddIn/KXOStdInfo/ui/info_dialog.h"
#include "AddIn/KXOStdInfo/ui/size_dialog.h"
#include "AddIn/KXOStdInfo/ui/takeoff_check_dialog.h"
#include "AddIn/shared/view_corner.h"

#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace kxostd {

host::DialogTemplate MainDialogTemplate()
{
    using namespace host::style;
    // The dialog and its sheet name box share the number 200; one identifies the template and the
    // other an item inside it, so they do not clash.
    host::DialogTemplate t{.id = main_ids::kResource,
                           .caption = L"標準図積算",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 131, 123}};
    const unsigned button = kButtonPush | kTabStop;
    // The group boxes come last: the first items of a template lie on top.
    t.items = {
        Item(host::kIdOk, L"Button", L"OK", 98, 96, 30, 15, kButtonDefaultPush),
        Item(main_ids::kSheetName, L"Edit", L"", 9, 18, 111, 12,
             kEditReadOnly | kEditAutoHScroll | kBorder),
        Item(main_ids::kSizeSettings, L"Button", L"設定", 15, 57, 48, 15, button),
        Item(main_ids::kInfoCheck, L"Button", L"情報確認", 69, 57, 48, 15, button),
        Item(main_ids::kTakeoffCheck, L"Button", L"拾い確認", 15, 96, 48, 15, button),
        Item(main_ids::kRestoreColors, L"Button", L"色を戻す", 66, 96, 30, 15, button),
        GroupBox(L"参照シート名", 3, 6, 126, 33),
        GroupBox(L"情報設定", 3, 45, 126, 33),
        GroupBox(L"情報確認", 3, 84, 126, 33),
    };
    return t;
}

namespace {

// Every button first checks that the settings are in place.
bool SettingsInPlace(const host::Dialog& dialog)
{
    // Run at the start of a job and not once at creation, so settings put right in the meantime
    // count at the next click.
    if (StdDwg_ReadLayerSettings())
        return true;
    (void)host::ShowMessageBox(dialog.Handle(), kFolderNotSetMessage, L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    return false;
}

// Both fields belong to the same frame, and are to be used only after PickStandardDrawing has
// returned true.
struct PickedDrawing {
    std::vector<host::Point3d> outline;
    host::ObjectId sheetNoText;
};

// Asks for points until one lies in a frame that has a sheet-number text; false on cancel.
bool PickStandardDrawing(PickedDrawing& picked)
{
    for (;;) {
        host::Point3d point;
        if (!StdDwg_PickPoint(point))
            return false;
        // A previous try may have found a frame without a number, leaving its outline here.
        picked.outline.clear();
        if (!StdDwg_FindFrame(point, picked.outline)) {
            host::PrintF(L"\nError:標準図枠の範囲外です。\n");
            continue;
        }
        if (!StdDwg_FindSheetNoText(picked.outline, picked.sheetNoText)) {
            host::PrintF(L"\nｼｰﾄ番号が取得出来ません。\n");
            continue;
        }
        return true;
    }
}

}  // namespace

}  // namespace kxostd

CMainDlg::CMainDlg(host::Window* parent)
    : host::Dialog(kxostd::MainDialogTemplate(), parent), m_parent(parent)
{
}

CMainDlg::~CMainDlg() = default;

bool CMainDlg::CreateModeless()
{
    // The parent was kept from construction because the window is made later, in this separate
    // step.
    return host::Dialog::CreateModeless(m_parent);
}

bool CMainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The default button and 色を戻す stay hidden: neither does anything.
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    (void)Item(kxostd::main_ids::kRestoreColors).Show(host::ShowCommand::Hide);
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

void CMainDlg::OnAccept() {}

// Hiding keeps the window and the sheet name in it, so the dialog can be shown again without being
// rebuilt.
void CMainDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    // Answering 1 asks the editor to leave the keyboard focus in this modeless dialog while the
    // user works in it.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The high word holds the notification and the low word the item's id. Other notifications,
    // such as those of the edit box, go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case kxostd::main_ids::kSizeSettings:
                OnSizeSettings();
                return 0;
            case kxostd::main_ids::kInfoCheck:
                OnInfoCheck();
                return 0;
            case kxostd::main_ids::kTakeoffCheck:
                OnTakeoffCheck();
                return 0;
            case kxostd::main_ids::kRestoreColors:
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CMainDlg::OnSizeSettings()
{
    using namespace kxostd;
    // Only one size dialog is open at a time, so a click while one exists ends here, before the
    // user is asked to pick anything.
    if (CSizeDlg::Open() != nullptr)
        return;
    if (!SettingsInPlace(*this))
        return;
    for (;;) {
        PickedDrawing picked;
        if (!PickStandardDrawing(picked))
            return;
        std::wstring sheetNo;
        // A number that cannot be read leaves the box as it was and does not stop the job:
        // InitSizeData reads it again and reports the failure itself.
        if (StdDwg_GetSheetNo(picked.sheetNoText, sheetNo)) {
            const host::WindowHandle edit = Item(main_ids::kSheetName);
            (void)edit.SetText(sheetNo);
            // Painted at once because the workbook reading that follows keeps this thread busy.
            edit.PaintNow();
        }
        // The dialog deletes itself when its window goes.
        auto* dialog = new CSizeDlg(picked.sheetNoText, picked.outline, this);
        if (!dialog->CreateModeless())
            return;  // a refused window has gone with its object
        // The dialog is filled before it is shown. False means that the sheet number, the data
        // folder or the workbook was not found, and the loop then asks for another drawing.
        if (dialog->InitSizeData()) {
            (void)dialog->Handle().Show(host::ShowCommand::Show);
            return;
        }
        // The pointer must not be used after this, since the object goes with its window; the next
        // turn makes a new one.
        dialog->End(host::kIdCancel);
        host::PrintF(L"\n");
    }
}

void CMainDlg::OnInfoCheck()
{
    using namespace kxostd;
    if (!SettingsInPlace(*this))
        return;
    PickedDrawing picked;
    if (!PickStandardDrawing(picked))
        return;
    // One drawing per click: closing this dialog ends the job, without the size job's return to
    // picking.
    CAttrInfJob information;
    (void)information.DoModal(picked.sheetNoText);
    host::PrintF(L"\n");
}

void CMainDlg::OnTakeoffCheck()
{
    using namespace kxostd;
    if (!SettingsInPlace(*this))
        return;
    // Holds every sheet-number text at first; the split moves those without information to the
    // other list. Of 5 found with 2 lacking information, 3 remain for the take-off.
    host::ObjectIdList informed;
    if (!StdDwg_CollectSheetNoTexts(informed)) {
        host::PrintF(L"\n標準図が見つかりません。\n");
        return;
    }
    host::ObjectIdList uninformed;
    StdDwg_SplitByInfo(informed, uninformed);
    if (!uninformed.empty()) {
        if (informed.empty()) {
            host::PrintF(L"\n情報設定済の標準図が見つかりません。\n");
            return;
        }
        // The marks show the user which frames are meant while the box is open. They are removed
        // before the answer is examined, so cancelling leaves none behind.
        StdDwg_MarkFrames(uninformed, true);
        const int answer =
            host::ShowMessageBox(Handle(), L"情報が設定されていない標準図があります。", L"",
                                 host::MessageBoxButtons::OkCancel);
        StdDwg_MarkFrames(uninformed, false);
        if (answer != host::kIdOk)
            return;
    }
    CCollectInfJob takeoff;
    (void)takeoff.DoModal(informed);
}
