// The sizing dialog: its template, what it opens with, and the codes its buttons end with.
#include "AddIn/KxKXCAL/buildmulti/sizing_dialog.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace sids = kxcal::buildmulti_ids;
namespace code = kxcal::buildmulti_code;

host::DialogTemplate BuildMultiTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = sids::kResource,
                           .caption = L"ﾋﾞﾙﾏﾙﾁ冷媒管自動ｻｲｼﾞﾝｸﾞ",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 150}};
    const unsigned push = kTabStop | kButtonPush;
    t.items = {
        {sids::kIndoor,
         L"Button",
         L"室内機",
         {14, 14, 80, 26},
         kTabStop | kGroup | kButtonAutoRadio},
        {sids::kOutdoor, L"Button", L"室外機", {90, 14, 156, 26}, kButtonAutoRadio},
        {-1, L"Button", L"機器", {7, 4, 193, 32}, kButtonGroupBox},
        {248, L"Static", L"配管ｻｲｽﾞﾃ-ﾌﾞﾙ", {14, 42, 80, 52}, 0},
        {sids::kTableList, L"ComboBox", L"", {84, 40, 186, 100}, kTabStop | kComboDropList},
        {-1, L"Static", L"記号", {14, 60, 80, 70}, 0},
        {sids::kSymbol, L"ComboBox", L"", {84, 58, 186, 118}, kTabStop | kComboDropDown},
        {-1, L"Button", L"条件", {7, 32, 193, 78}, kButtonGroupBox},
        {sids::kCapacitySetting, L"Button", L"容量設定", {7, 84, 67, 98}, push},
        {sids::kCapacityCheck, L"Button", L"容量確認", {70, 84, 130, 98}, push},
        {host::kIdOk, L"Button", L"実行", {133, 84, 193, 98}, kTabStop | kButtonDefaultPush},
        {sids::kShowCheck,
         L"Button",
         L"設定確認",
         {7, 104, 67, 116},
         kTabStop | kButtonAutoCheckBox},
        {sids::kEraseChecks, L"Button", L"確認表示削除", {70, 103, 130, 117}, push},
        {sids::kConfirm, L"Button", L"注記確定", {133, 103, 193, 117}, push},
        {sids::kNumber, L"Button", L"番号記入", {7, 128, 67, 142}, push},
        {sids::kCancel, L"Button", L"ｷｬﾝｾﾙ", {133, 128, 193, 142}, push},
    };
    return t;
}

bool IsButtonChecked(host::WindowHandle button)
{
    return host::Send(button, host::msg::kButtonGetCheck) == host::kChecked;
}

void CheckButton(host::WindowHandle button, bool on)
{
    (void)host::Send(button, host::msg::kButtonSetCheck, on ? host::kChecked : host::kUnchecked);
}

}  // namespace

cKBms_SizeingDlg::cKBms_SizeingDlg(host::Window* parent)
    : host::Dialog(BuildMultiTemplate(), parent)
{
}

cKBms_SizeingDlg::~cKBms_SizeingDlg() = default;

void cKBms_SizeingDlg::SetRemembered(const kxcal::BuildMultiRemembered& values)
{
    m_remembered = values;
}

kxcal::BuildMultiRemembered cKBms_SizeingDlg::GetRemembered() const
{
    return m_remembered;
}

void cKBms_SizeingDlg::SetCalculation(cKXCAL_ComFunc* calc)
{
    m_calc = calc;
}

void cKBms_SizeingDlg::CopySettingsTo(CalRefrigerantSettings& settings) const
{
    if (!m_settings.tableTexts[0].empty())
        settings = m_settings;
}

int cKBms_SizeingDlg::EraseCheckTexts()
{
    return kxcal::CalComn_EraseSizeCheckTexts();
}

bool cKBms_SizeingDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_symbolBox.Bind(Item(sids::kSymbol));
    (void)m_tableList.Bind(Item(sids::kTableList));
    CalComn_PlaceAtViewCorner(Handle());
    InitControls();
    ApplyRemembered();
    if (kxcal::ModuleState().directRun)
        (void)host::Send(Handle(), host::msg::kCommand,
                         host::MakeWParam(host::kIdOk, host::notify::kButtonClicked));
    return true;
}

void cKBms_SizeingDlg::InitControls()
{
    FillTableList();
    CheckButton(Item(sids::kIndoor), true);
    CheckButton(Item(sids::kOutdoor), false);
    m_symbolBox.ResetContent();
    const std::vector<std::wstring>& symbols = kxcal::BuildMulti().symbols;
    if (symbols.empty())
        (void)m_symbolBox.AddString(L"1");
    for (const std::wstring& symbol : symbols)
        (void)m_symbolBox.AddString(symbol);
    (void)m_symbolBox.SetSelection(0);
    CheckButton(Item(sids::kShowCheck), kxcal::ModuleState().checkDisplay);
}

void cKBms_SizeingDlg::ApplyRemembered()
{
    if (m_remembered.unitButton == 0 || m_remembered.unitButton > 0) {
        CheckButton(Item(sids::kIndoor), m_remembered.unitButton == 0);
        CheckButton(Item(sids::kOutdoor), m_remembered.unitButton > 0);
    }
    if (m_remembered.tableIndex >= 0)
        (void)m_tableList.SetSelection(m_remembered.tableIndex);
    if (!m_remembered.symbol.empty()) {
        int at = m_symbolBox.FindStringExact(-1, m_remembered.symbol);
        if (at < 0)
            at = m_symbolBox.AddString(m_remembered.symbol);
        (void)m_symbolBox.SetSelection(at);
    }
    if (m_remembered.checkBox >= 0) {
        CheckButton(Item(sids::kShowCheck), m_remembered.checkBox != 0);
        kxcal::ModuleState().checkDisplay = m_remembered.checkBox != 0;
    }
}

void cKBms_SizeingDlg::FillTableList()
{
    m_tableList.ResetContent();
    if (m_calc == nullptr)
        return;
    // Read before the unit buttons are set, so the list holds the indoor tables; switching the
    // buttons later leaves it as it is.
    const int unitKind = IsButtonChecked(Item(sids::kOutdoor)) ? 2 : 1;
    std::vector<CalUnitPipeSizeRow> rows;
    (void)m_calc->GetRefrigerantRows(unitKind, rows);
    for (const CalUnitPipeSizeRow& row : rows)
        (void)m_tableList.AddString(row.entry);
    if (m_tableList.Count() > 0)
        (void)m_tableList.SetSelection(0);
}

bool cKBms_SizeingDlg::ReadControls()
{
    m_settings.unitKind = IsButtonChecked(Item(sids::kOutdoor)) ? 2 : 1;
    const std::wstring table = m_tableList.ItemText(m_tableList.Selection());
    if (table.empty()) {
        (void)host::ShowMessageBox(Handle(), kxcal::LoadText(kxcal::res::kNoSizeTable), L"");
        return false;
    }
    m_settings.tableName = table;
    if (m_calc != nullptr) {
        m_settings.tableTexts = {m_calc->GetRefrigerantSize1(m_settings.unitKind, table),
                                 m_calc->GetRefrigerantSize2(m_settings.unitKind, table),
                                 m_calc->GetRefrigerantSize3(m_settings.unitKind, table)};
    }
    m_settings.startSymbol = m_symbolBox.ItemText(m_symbolBox.Selection());
    TakeCheckBox();
    return true;
}

void cKBms_SizeingDlg::TakeCheckBox()
{
    kxcal::ModuleState().checkDisplay = IsButtonChecked(Item(sids::kShowCheck));
}

void cKBms_SizeingDlg::StoreRemembered()
{
    m_remembered.unitButton = IsButtonChecked(Item(sids::kIndoor)) ? 0 : 1;
    m_remembered.tableIndex = m_tableList.Selection();
    m_remembered.symbol = m_symbolBox.Handle().Text();
    m_remembered.checkBox = IsButtonChecked(Item(sids::kShowCheck)) ? 1 : 0;
}

void cKBms_SizeingDlg::KeepTypedSymbol()
{
    const std::wstring text = m_symbolBox.Handle().Text();
    if (!text.empty()) {
        int at = m_symbolBox.FindStringExact(-1, text);
        if (at < 0)
            at = m_symbolBox.AddString(text);
        (void)m_symbolBox.SetSelection(at);
    }
    std::vector<std::wstring>& symbols = kxcal::BuildMulti().symbols;
    symbols.clear();
    for (int i = 0; i < m_symbolBox.Count(); ++i)
        symbols.push_back(m_symbolBox.ItemText(i));
}

void cKBms_SizeingDlg::OnAccept()
{
    (void)ReadControls();
    StoreRemembered();
    Finish(code::kRun);
}

void cKBms_SizeingDlg::OnDismiss()
{
    Finish(code::kLeave);
}

host::LResult cKBms_SizeingDlg::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const unsigned note = host::HighWord(m.wParam);
    if (id == sids::kSymbol && note == host::notify::kComboKillFocus) {
        KeepTypedSymbol();
        return 0;
    }
    if (note != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    switch (id) {
        case sids::kNumber:
            (void)ReadControls();
            TakeCheckBox();
            Finish(code::kNumber);
            return 0;
        case sids::kEraseChecks:
            TakeCheckBox();
            Finish(code::kEraseChecks);
            return 0;
        case sids::kConfirm:
            StoreRemembered();
            Finish(code::kConfirm);
            return 0;
        case sids::kCapacityCheck:
            StoreRemembered();
            Finish(code::kCapacityCheck);
            return 0;
        case sids::kCapacitySetting:
            (void)ReadControls();
            StoreRemembered();
            m_settings.capacityMode = 1;
            Finish(code::kCapacityMode);
            return 0;
        case sids::kCancel:
            Finish(code::kLeave);
            return 0;
        default:
            return host::Dialog::OnMessage(m);
    }
}

void cKBms_SizeingDlg::Finish(int code)
{
    m_code = code;
    End(code);
}
