// Dialog 202 of the duct size calculator: its template, the air-volume list and the buttons.
#include "AddIn/KxKXCAL/dialogs/duct_airflow_dialog.h"

#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/ui/value_choices.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = kxcal::duct_ids;

constexpr wchar_t kAirflowCaption[] = L"ダクトサイズ計算";

// The rectangles are left, top, right, bottom in dialog units. The combo box ends at 90, below the
// dialog's own bottom of 70, because the height of a drop-down combo box includes its opened list.
host::DialogTemplate DuctAirflowTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kAirflowResource,
                           .caption = kAirflowCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 170, 70}};
    const unsigned push = kTabStop | kButtonPush;
    t.items = {
        {-1, L"Static", L"風　　量：", {14, 18, 52, 28}, 0},
        {ids::kAirflow, L"ComboBox", L"", {54, 16, 120, 90}, kTabStop | kComboDropDown | kVScroll},
        {-1, L"Static", L"[CMH]", {124, 18, 158, 28}, 0},
        // After the controls it frames, which then stay on top of it.
        {-1, L"Button", L"設定条件", {6, 4, 164, 36}, kButtonGroupBox},
        {ids::kSet, L"Button", L"設定", {6, 46, 56, 60}, kTabStop | kButtonDefaultPush},
        {ids::kPickAirflow, L"Button", L"設定確認", {60, 46, 110, 60}, push},
        {ids::kBack, L"Button", L"戻る", {114, 46, 164, 60}, push},
    };
    return t;
}

}  // namespace

cKCda_SetUpFuuryouDlg::cKCda_SetUpFuuryouDlg(host::Window* parent)
    : host::Dialog(DuctAirflowTemplate(), parent)
{
}

cKCda_SetUpFuuryouDlg::~cKCda_SetUpFuuryouDlg() = default;

void cKCda_SetUpFuuryouDlg::SetCalc(cKXCAL_ComFunc* calc)
{
    // Only the pointer is kept here. FillList uses it when OnInit runs, so it has to be set before
    // the dialog is run and stay valid until the list is filled.
    m_calc = calc;
}

void cKCda_SetUpFuuryouDlg::SetAirVolume(double airVolume)
{
    m_airVolume = airVolume;
}

double cKCda_SetUpFuuryouDlg::GetAirVolume() const
{
    return m_airVolume;
}

void cKCda_SetUpFuuryouDlg::InitControls()
{
    m_list.ResetContent();
    FillList();
}

// An air volume of 1250.0 that matches no entry is shown as "1250". The selection is cleared
// before the text is written, since clearing it afterwards would also empty the edit part of the
// combo box.
void cKCda_SetUpFuuryouDlg::FillList()
{
    // A volume the table does not list is shown as it is, not replaced by the first entry.
    if (!kxcal::FillValueChoices(m_calc, m_list, L"ダクト風量.csv", m_airVolume) &&
        m_list.Count() > 0) {
        (void)m_list.SetSelection(-1);
        (void)Item(ids::kAirflow).SetText(host::Format(L"%g", m_airVolume));
    }
}

// m_airVolume changes only when the text passes the check, so after a false return GetAirVolume
// still gives the earlier value.
bool cKCda_SetUpFuuryouDlg::TakeAirVolume()
{
    const auto airVolume =
        kxcal::PositiveFieldValue(Handle(), Item(ids::kAirflow).Text(), L"風量が未設定です。",
                                  L"風量が不正です。", kAirflowCaption);
    if (!airVolume)
        return false;
    m_airVolume = *airVolume;
    return true;
}

bool cKCda_SetUpFuuryouDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list.Bind(Item(ids::kAirflow));
    CalComn_PlaceAtViewCorner(Handle());
    // Has to follow the Bind call above, because the list is emptied and filled through m_list.
    InitControls();
    return true;
}

void cKCda_SetUpFuuryouDlg::OnAccept()
{
    // A rejected text leaves the dialog open, so the user can correct the field and press the
    // button again.
    if (TakeAirVolume())
        End(kxcal::duct_state::kSetAirflow);
}

void cKCda_SetUpFuuryouDlg::OnDismiss()
{
    // Escape ends with the same state as the 設定確認 button. The field is not read on this path, so
    // m_airVolume stays as it was.
    End(kxcal::duct_state::kPickAirflow);
}

host::LResult cKCda_SetUpFuuryouDlg::OnMessage(host::Message& m)
{
    // Handled before the base class sees it, so the close box ends with kNoWork and not with the
    // state OnDismiss gives.
    if (m.id == host::msg::kClose) {
        End(kxcal::duct_state::kNoWork);
        return 0;
    }
    // The high word of wParam is the notification code and the low word the control id. The test
    // keeps out the combo box's own notifications, which arrive through the same message.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kPickAirflow:
                End(kxcal::duct_state::kPickAirflow);
                return 0;
            case ids::kBack:
                End(kxcal::duct_state::kBack);
                return 0;
            // The 設定 button has the OK id and is not listed here; its click goes on to the base
            // class.
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
