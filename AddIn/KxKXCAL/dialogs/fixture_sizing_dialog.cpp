// The water-supply and drainage dialogs: template, opening state and the four buttons.
#include "AddIn/KxKXCAL/dialogs/fixture_sizing_dialog.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxcal {
namespace {

// Shared by the water-supply and the drainage dialog, which differ only in resource id and
// caption. A change to the layout or to a control id here affects both.
host::DialogTemplate SizingTemplate(int resourceId, const wchar_t* caption)
{
    using namespace host::style;
    host::DialogTemplate t{.id = resourceId,
                           .caption = caption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 120, 58}};
    t.items = {
        {sizing_ids::kRun, L"Button", L"計算実行", {8, 7, 58, 21},
         kTabStop | kButtonDefaultPush},
        {sizing_ids::kErase, L"Button", L"表示削除", {62, 7, 112, 21}, kTabStop | kButtonPush},
        {sizing_ids::kShowCheck, L"Button", L"設定確認", {8, 31, 58, 45},
         kTabStop | kButtonAutoCheckBox},
        {sizing_ids::kConfirm, L"Button", L"注記確定", {62, 29, 112, 43},
         kTabStop | kButtonPush},
        // Hidden: Escape and the close box reach it.
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {62, 44, 112, 56}, kButtonPush},
    };
    return t;
}

}  // namespace

// A derived dialog supplies only its ids, caption and end command; the buttons, the result codes
// and the closing order are the same for each.
FixtureSizingDialog::FixtureSizingDialog(int resourceId, const wchar_t* caption,
                                         const wchar_t* endCommand, int& result,
                                         host::Window* parent)
    : host::Dialog(SizingTemplate(resourceId, caption), parent),
      m_endCommand(endCommand),
      m_result(result)
{
}

FixtureSizingDialog::~FixtureSizingDialog() = default;

bool FixtureSizingDialog::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    CalComn_PlaceAtViewCorner(Handle());
    // Set while the dialog opens, so the result reads kOpen until Finish replaces it and a code
    // from an earlier run cannot be taken for this one.
    m_result = sizing_result::kOpen;
    (void)host::Send(Item(sizing_ids::kShowCheck), host::msg::kButtonSetCheck,
                     ModuleState().checkDisplay ? host::kChecked : host::kUnchecked);
    return true;
}

// The check box is the only control here that holds a setting. Its state goes into the module-wide
// switch, from which OnInit sets the box when a dialog opens again.
void FixtureSizingDialog::TakeControls()
{
    ModuleState().checkDisplay =
        host::Send(Item(sizing_ids::kShowCheck), host::msg::kButtonGetCheck) == host::kChecked;
}

// The result is stored before the command is sent, so the command finds the new code and not
// kOpen. End comes last, since the window handle is still compared with close_pLastWnd, and an
// entry of another window is left in place.
void FixtureSizingDialog::Finish(int code)
{
    m_result = code;
    // Cancel a running command first, leave the document as it is, and run even when another
    // drawing has become current meanwhile.
    (void)ApiComn_sendCommand(m_endCommand, true, false, true);
    // The window goes now: no palette command may act on it later.
    if (close_pLastWnd == Handle())
        KxceComn_ClearCurrentWindow(false);
    End(code);
}

// There are no values to check, so unlike the duct dialog this button always ends the dialog.
void FixtureSizingDialog::OnAccept()
{
    TakeControls();
    Finish(sizing_result::kRun);
}

void FixtureSizingDialog::OnDismiss()
{
    // Leaves the check-display switch as it was, even if the user clicked the box before. The end
    // command is sent here too, with kCancel to tell it that no sizing was asked for.
    Finish(sizing_result::kCancel);
}

int FixtureSizingDialog::EraseCheckTexts()
{
    // The erase button does not come here; it only ends the dialog with kErase. This is the
    // operation to call for the actual erasing.
    return CalComn_EraseSizeCheckTexts();
}

host::LResult FixtureSizingDialog::OnMessage(host::Message& m)
{
    // A nonzero answer asks the host to leave the keyboard focus with this modeless dialog.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
        case sizing_ids::kErase:
            // Has to come before Finish, which ends the dialog and with it the check box that is
            // read.
            TakeControls();
            Finish(sizing_result::kErase);
            return 0;
        case sizing_ids::kConfirm:
            // The check box is not taken: confirming keeps the switch as it was.
            Finish(sizing_result::kConfirm);
            return 0;
        // The run button, the hidden cancel button and the check box fall through to the base
        // class.
        default:
            break;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxcal

// The end command named here has to be the one that handles the water-supply result; Finish sends
// it for every button, including cancel.
cKkhs_KyuusuiDlg::cKkhs_KyuusuiDlg(int& result, host::Window* parent)
    : FixtureSizingDialog(kxcal::sizing_ids::kWaterSupplyResource, L"給水",
                          L"KX_CAL_KYUUSUI_ENDDIALOG", result, parent)
{
}

cKkhs_KyuusuiDlg::~cKkhs_KyuusuiDlg() = default;

// Differs from the water-supply dialog only in these three arguments, so new behaviour for both
// belongs in FixtureSizingDialog.
cKKhs_HaisuiDlg::cKKhs_HaisuiDlg(int& result, host::Window* parent)
    : FixtureSizingDialog(kxcal::sizing_ids::kDrainageResource, L"排水",
                          L"KX_CAL_HAISUI_ENDDIALOG", result, parent)
{
}

cKKhs_HaisuiDlg::~cKKhs_HaisuiDlg() = default;
