// Dialog 538: its template, the pictures of the four mark types and the buttons' codes.
#include "tarvo/routeedit/hidden/hide_dialog.h"

#include "tarvo/routeedit/hidden/hide_detail_dialog.h"
#include "tarvo/routeedit/hidden/hide_mark_pictures.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace {

namespace dialog_ids = tarvo::hide_dialog;

}  // namespace

namespace tarvo::hide_dialog {

// Shows the hidden-line front end and tells the caller, through the code it closes with, which
// action was chosen. OnInit puts the mark pictures on the radio buttons, ExchangeData ties the
// radios and check boxes to the public members, and OnMessage maps a clicked button to its code.
// Some buttons store the controls' values in the members before closing and others do not, so the
// members are up to date only after the first kind or Cancel. The detail button leaves the dialog
// open.
host::DialogTemplate HideDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"隠線";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 214, 178};
    const unsigned push = kTabStop;
    const unsigned picture = kButtonAutoRadio | kButtonPushLike | kButtonBitmap | kTabStop;
    constexpr int kStatic = -1;
    // ExchangeData names only kMarkRadios[0], so the order of the radios from that kGroup item on
    // sets the mark type: なし is 0 and the pictures are 1 to 4. The group box after them carries
    // kGroup and ends the run.
    t.items = {
        {kMarkRadios[0], L"Button", L"なし", {10, 16, 44, 30}, kButtonAutoRadio | kTabStop | kGroup},
        {kMarkRadios[1], L"Button", L"", {48, 14, 86, 32}, picture},
        {kMarkRadios[2], L"Button", L"", {88, 14, 126, 32}, picture},
        {kMarkRadios[3], L"Button", L"", {128, 14, 166, 32}, picture},
        {kMarkRadios[4], L"Button", L"", {168, 14, 206, 32}, picture},
        {kStatic, L"Button", L"単線経路破断記号の有無", {4, 4, 210, 36}, kButtonGroupBox | kGroup},
        {kHideNowButton, L"Button", L"現在の設定で隠線", {4, 42, 106, 56}, push | kGroup},
        {kUpDownButton, L"Button", L"上下指定して隠線", {108, 42, 210, 56}, push},
        {kRectangleButton, L"Button", L"矩形", {10, 72, 60, 86}, push},
        {kRectangleSelectCheck, L"Button", L"選択", {62, 74, 100, 84}, kButtonAutoCheckBox | kTabStop},
        {kAngledButton, L"Button", L"角度矩形", {108, 72, 158, 86}, push},
        {kAngledSelectCheck, L"Button", L"選択", {160, 74, 204, 84}, kButtonAutoCheckBox | kTabStop},
        {kStatic, L"Button", L"矩形隠線", {4, 60, 210, 92}, kButtonGroupBox | kGroup},
        {kSingleMarkButton, L"Button", L"単線", {10, 108, 70, 122}, push | kGroup},
        {kDoubleMarkButton, L"Button", L"複線", {76, 108, 136, 122}, push},
        {kDeleteMarkButton, L"Button", L"削除", {142, 108, 204, 122}, push},
        {kStatic, L"Button", L"破断記号", {4, 96, 210, 128}, kButtonGroupBox | kGroup},
        {kRevivalButton, L"Button", L"隠線回復", {4, 134, 106, 148}, push | kGroup},
        {kPartsRevivalButton, L"Button", L"経路部分回復", {108, 134, 210, 148}, push},
        {kDetailButton, L"Button", L"隠線詳細設定", {4, 156, 106, 170}, push},
        {host::kIdCancel, L"Button", L"キャンセル", {154, 156, 210, 170}, push},
    };
    return t;
}

}  // namespace tarvo::hide_dialog

CHideDlg::CHideDlg(host::Window* parent) : host::Dialog(tarvo::hide_dialog::HideDialogTemplate(), parent) {}

CHideDlg::~CHideDlg()
{
    // OnInit made these icons and the buttons only display them, so the dialog has to destroy
    // them.
    for (host::IconHandle icon : m_pictures)
        (void)host::DestroyIcon(icon);
}

bool CHideDlg::OnInit()
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        // Only a slot without an image gets a new icon, so another OnInit reuses the picture. Slot
        // 0 holds mark type 1 and goes on kMarkRadios[1], because radio 0 is the text なし.
        if (host::IconImage(m_pictures[i]) == nullptr)
            m_pictures[i] = host::CreateIconFromImage(tarvo::HideMarkPicture(static_cast<int>(i) + 1));
        (void)host::Send(Item(dialog_ids::kMarkRadios[i + 1]), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_pictures[i]));
    }
    return host::Dialog::OnInit();
}

void CHideDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Radio(dialog_ids::kMarkRadios[0], m_markType);
    exchange.Check(dialog_ids::kRectangleSelectCheck, m_select1);
    exchange.Check(dialog_ids::kAngledSelectCheck, m_select2);
}

void CHideDlg::OnDismiss()
{
    // Cancel keeps what the user chose, as the code buttons do.
    (void)TransferData(true);
    // The transfer result is ignored above, so Cancel closes the dialog even when the transfer
    // fails.
    End(host::kIdCancel);
}

host::LResult CHideDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        // The codes are listed because they do not follow the ids by one offset: button 4206 gives
        // 106, but 4208 gives 107.
        constexpr std::pair<int, int> kTakingValues[] = {
            {dialog_ids::kHideNowButton, dialog_ids::kHideNow},       {dialog_ids::kUpDownButton, dialog_ids::kUpDown},
            {dialog_ids::kRectangleButton, dialog_ids::kRectangle},   {dialog_ids::kAngledButton, dialog_ids::kAngledRectangle},
            {dialog_ids::kSingleMarkButton, dialog_ids::kSingleMarks}, {dialog_ids::kDoubleMarkButton, dialog_ids::kDoubleMarks},
        };
        // These close without TransferData, so changes to the controls are dropped. With
        // m_markType 0, picking the second picture and then 隠線回復 closes with 103 and leaves
        // m_markType at 0.
        constexpr std::pair<int, int> kLeavingValues[] = {
            {dialog_ids::kDeleteMarkButton, dialog_ids::kDeleteMarks},
            {dialog_ids::kRevivalButton, dialog_ids::kRevival},
            {dialog_ids::kPartsRevivalButton, dialog_ids::kPartsRevival},
        };
        for (const auto& [button, code] : kTakingValues)
            if (id == button) {
                // A failed transfer leaves the dialog open, but the click still counts as handled.
                if (TransferData(true))
                    End(code);
                return 0;
            }
        for (const auto& [button, code] : kLeavingValues)
            if (id == button) {
                End(code);
                return 0;
            }
        // The detail dialog stores its own settings on OK, so its result is not needed here, and
        // this dialog stays open with its controls as they were.
        if (id == dialog_ids::kDetailButton) {
            (void)RunHideMngDlg();  // the older detail dialog, over this one
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
