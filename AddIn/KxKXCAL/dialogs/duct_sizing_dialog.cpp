// Dialog 201 of the duct size calculator: its template, the three limit lists and the buttons.
#include "AddIn/KxKXCAL/dialogs/duct_sizing_dialog.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/ui/value_choices.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>

namespace {

namespace ids = kxcal::duct_ids;

constexpr wchar_t kSizingCaption[] = L"ダクト";
constexpr wchar_t kDuctEndPreCommand[] = L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE";

// The combo boxes reach down over the rows below them, the first from 7 to 80, because their
// height includes the opened list. Closed, each takes up only its own row.
host::DialogTemplate DuctSizingTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kSizingResource,
                           .caption = kSizingCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 178, 112}};
    const unsigned combo = kTabStop | kComboDropDown | kVScroll;
    const unsigned push = kTabStop | kButtonPush;
    t.items = {
        {-1, L"Static", L"単位圧損", {8, 9, 52, 19}, 0},
        {ids::kUnitLoss, L"ComboBox", L"", {54, 7, 120, 80}, combo},
        {-1, L"Static", L"[PA/m]", {124, 9, 170, 19}, 0},
        {-1, L"Static", L"風速", {8, 27, 52, 37}, 0},
        {ids::kVelocity, L"ComboBox", L"", {54, 25, 120, 98}, combo},
        {-1, L"Static", L"[m/s]", {124, 27, 170, 37}, 0},
        {-1, L"Static", L"ダクト制限高", {8, 45, 52, 55}, 0},
        {ids::kHeightLimit, L"ComboBox", L"", {54, 43, 120, 116}, combo},
        {-1, L"Static", L"[mm]", {124, 45, 170, 55}, 0},
        {ids::kAirflowSetting, L"Button", L"風量設定", {8, 64, 58, 78}, push},
        {ids::kRun, L"Button", L"実行", {64, 64, 114, 78}, kTabStop | kButtonDefaultPush},
        {ids::kCheck, L"Button", L"確認", {120, 64, 170, 78}, push},
        {ids::kErase, L"Button", L"表示削除", {8, 88, 58, 102}, push},
        {ids::kShowCheck,
         L"Button",
         L"設定確認",
         {64, 88, 114, 102},
         kTabStop | kButtonAutoCheckBox},
        {ids::kConfirm, L"Button", L"注記確定", {120, 88, 170, 102}, push},
        // Hidden: Escape and the close box reach it.
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {120, 104, 170, 110}, kButtonPush},
    };
    return t;
}

// The value of the list's edit text; nullopt, with its message box, when empty or not above 0.
std::optional<double> DuctListValue(host::WindowHandle owner, host::WindowHandle list,
                                    const wchar_t* missing, const wchar_t* bad)
{
    // All three lists share this caption and the same rule; only the two message texts differ. The
    // typed text is read, so a value that is not in the list is accepted as long as it is above 0.
    return kxcal::PositiveFieldValue(owner, list.Text(), missing, bad, kSizingCaption);
}

}  // namespace

cKCda_SizeingDlg::cKCda_SizeingDlg(int& state, host::Window* parent)
    : host::Dialog(DuctSizingTemplate(), parent), m_state(state)
{
}

cKCda_SizeingDlg::~cKCda_SizeingDlg() = default;

void cKCda_SizeingDlg::SetParams(const DuctSizingParams& params)
{
    // A copy is kept, so changes made in the dialog reach the caller only through GetParams. It
    // has to be set before the dialog is created, since OnInit fills the lists and enables 確認 from
    // it.
    m_params = params;
}

void cKCda_SizeingDlg::GetParams(DuctSizingParams& params) const
{
    params = m_params;
}

void cKCda_SizeingDlg::SetCalc(cKXCAL_ComFunc* calc)
{
    // Needed before OnInit as well, because the three fill methods pass it on to read their
    // tables.
    m_calc = calc;
}

// The 表示削除 button does not call this; it only records kErase and ends the dialog. The erasing is
// left to the command that Finish sends.
int cKCda_SizeingDlg::EraseCheckTexts()
{
    return kxcal::CalComn_EraseSizeCheckTexts();
}

// Needs the lists bound and the parameters set. 確認 is enabled by flags[1], and the check box takes
// its state from the module-wide switch, so it looks the same in the next dialog as it was last
// taken.
void cKCda_SizeingDlg::InitControls()
{
    FillUnitLossList();
    FillVelocityList();
    FillHeightLimitList();
    (void)Item(ids::kCheck).Enable(m_params.flags[1] != 0);
    (void)host::Send(Item(ids::kShowCheck), host::msg::kButtonSetCheck,
                     kxcal::ModuleState().checkDisplay ? host::kChecked : host::kUnchecked);
}

void cKCda_SizeingDlg::FillUnitLossList()
{
    (void)kxcal::FillValueChoices(m_calc, m_unitLoss, L"ダクト単位圧損.csv",
                                  m_params.allowedUnitLoss);
}

void cKCda_SizeingDlg::FillVelocityList()
{
    (void)kxcal::FillValueChoices(m_calc, m_velocity, L"ダクト許容風速.csv",
                                  m_params.allowedVelocity);
}

void cKCda_SizeingDlg::FillHeightLimitList()
{
    (void)kxcal::FillValueChoices(m_calc, m_heightLimit, L"ダクト制限高さ.csv",
                                  m_params.heightLimit);
}

// The values are stored one by one, not all or nothing. With a valid unit loss of 1 and an empty
// velocity, allowedUnitLoss is already 1 when false is returned, while allowedVelocity and
// heightLimit keep their earlier values.
bool cKCda_SizeingDlg::TakeValues()
{
    const auto unitLoss =
        DuctListValue(Handle(), Item(ids::kUnitLoss), L"許容単位圧力損失が未設定です",
                      L"許容単位圧力損失が不正です");
    // Stopping at the first bad field means the user sees one message box per attempt, not up to
    // three.
    if (!unitLoss)
        return false;
    m_params.allowedUnitLoss = *unitLoss;
    const auto velocity = DuctListValue(Handle(), Item(ids::kVelocity), L"許容風速が未設定です",
                                        L"許容風速が不正です");
    if (!velocity)
        return false;
    m_params.allowedVelocity = *velocity;
    const auto heightLimit =
        DuctListValue(Handle(), Item(ids::kHeightLimit), L"ダクト制限高さが未設定です",
                      L"ダクト制限高さが不正です");
    if (!heightLimit)
        return false;
    m_params.heightLimit = *heightLimit;
    return true;
}

bool cKCda_SizeingDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    (void)m_unitLoss.Bind(Item(ids::kUnitLoss));
    (void)m_velocity.Bind(Item(ids::kVelocity));
    (void)m_heightLimit.Bind(Item(ids::kHeightLimit));
    CalComn_PlaceAtViewCorner(Handle());
    // Comes after the three Bind calls, because the fill methods work through the bound members.
    InitControls();
    return true;
}

// Writes the module-wide switch directly, not m_params, so the choice takes effect without
// GetParams. It needs the live check box and therefore has to run before Finish.
void cKCda_SizeingDlg::TakeCheckBox()
{
    kxcal::ModuleState().checkDisplay =
        host::Send(Item(ids::kShowCheck), host::msg::kButtonGetCheck) == host::kChecked;
}

// The shared way out for the buttons and for dismissal. The state is written first because the
// command sent next acts on it, and End comes last because the handle is still needed for the
// comparison with close_pLastWnd. That comparison leaves the entry alone when it belongs to
// another window.
void cKCda_SizeingDlg::Finish(int code)
{
    m_state = code;
    // Cancel a running command first, leave the document as it is, and run even when another
    // drawing has become current meanwhile.
    (void)ApiComn_sendCommand(kDuctEndPreCommand, true, false, true);
    // The window goes now: no palette command may act on it later.
    if (close_pLastWnd == Handle())
        KxceComn_ClearCurrentWindow(false);
    End(code);
}

void cKCda_SizeingDlg::OnAccept()
{
    // On a bad value the dialog stays open, and neither the check-display switch nor the state has
    // changed.
    if (!TakeValues())
        return;
    TakeCheckBox();
    Finish(kxcal::duct_state::kRun);
}

void cKCda_SizeingDlg::OnDismiss()
{
    // Neither the lists nor the check box are read here, so dismissing the dialog leaves the
    // switch as it was. The command is still sent, with kEnd as its state.
    Finish(kxcal::duct_state::kEnd);
}

host::LResult cKCda_SizeingDlg::OnMessage(host::Message& m)
{
    // The nonzero answer asks the host to leave the keyboard focus with this modeless dialog, so
    // that the user can type into the combo boxes.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The combo boxes report their own events through the same message; the notification code in
    // the high word lets only button clicks through.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kAirflowSetting:
                TakeCheckBox();
                // kNoWork also stands for other situations, so the state alone would not tell that
                // 風量設定 was pressed; the flag does. It is set before Finish, because the command
                // sent there copies the parameters.
                m_params.flags[0] = 1;
                Finish(kxcal::duct_state::kNoWork);
                return 0;
            case ids::kCheck:
                // Disabled until a sizing run: a click then is no click.
                if (!Item(ids::kCheck).IsEnabled())
                    return 0;
                // Only the check box is taken. The texts in the three lists are not read or
                // checked here, so an edit made without 実行 does not reach m_params.
                TakeCheckBox();
                Finish(kxcal::duct_state::kCheck);
                return 0;
            case ids::kErase:
                TakeCheckBox();
                Finish(kxcal::duct_state::kErase);
                return 0;
            case ids::kConfirm:
                // The check box is not taken: confirming keeps the switch as it was.
                Finish(kxcal::duct_state::kConfirm);
                return 0;
            // 実行 with the OK id, the hidden cancel button and the check box have no case of their
            // own; their clicks go on to the base class.
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
