// The gas-use dialog: its template, opening from the record, the gas choice, 計算 and 登録.
#include "AddIn/KxKXCAL/ventilation/gas_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace gas = kxcal::gas_ids;
namespace res = kxcal::res;

host::DialogTemplate GasTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = gas::kResource,
                           .caption = kxcal::kVentilationCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 206, 160}};
    const unsigned label = 0;
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    const unsigned combo = kTabStop | kComboDropDown | kVScroll;
    t.items = {
        {-1, L"Static", L"室名", {8, 9, 44, 19}, label},
        {gas::kRoomName, L"ComboBox", L"", {46, 7, 150, 90}, combo},
        {gas::kCalculate, L"Button", L"計算", {156, 6, 198, 20}, kTabStop | kButtonPush},
        {-1, L"Static", L"N：", {8, 28, 44, 38}, label},
        {gas::kNValue, L"ComboBox", L"", {46, 26, 110, 110}, combo},
        {-1, L"Static", L"使用ガス", {8, 47, 44, 57}, label},
        {gas::kGas, L"ComboBox", L"", {46, 45, 150, 120}, kTabStop | kComboDropList | kVScroll},
        {-1, L"Static", L"Q：", {8, 66, 44, 76}, label},
        {gas::kQValue, L"Edit", L"", {46, 64, 110, 77}, edit},
        {gas::kQUnit, L"Static", L"kw", {114, 66, 160, 76}, label},
        {-1, L"Static", L"ｺﾒﾝﾄ", {8, 85, 44, 95}, label},
        {gas::kComment, L"Edit", L"", {46, 83, 198, 96}, edit},
        {-1, L"Static", L"計算風量", {8, 104, 44, 114}, label},
        {gas::kCalcVolume, L"Edit", L"", {46, 102, 110, 115}, edit},
        {-1, L"Static", L"m3/h", {114, 104, 150, 114}, label},
        {-1, L"Static", L"決定風量", {8, 123, 44, 133}, label},
        {gas::kFixedVolume, L"Edit", L"", {46, 121, 110, 134}, edit},
        {-1, L"Static", L"m3/h", {114, 123, 150, 133}, label},
        {host::kIdOk, L"Button", L"登録", {46, 140, 96, 154}, kTabStop | kButtonDefaultPush},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {104, 140, 154, 154}, kTabStop | kButtonPush},
    };
    return t;
}

}  // namespace

cKKch_GassDlg::cKKch_GassDlg(host::Window* parent) : host::Dialog(GasTemplate(), parent) {}

cKKch_GassDlg::~cKKch_GassDlg() = default;

bool cKKch_GassDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_roomName.Bind(Item(gas::kRoomName));
    (void)m_nValue.Bind(Item(gas::kNValue));
    (void)m_gas.Bind(Item(gas::kGas));
    (void)m_qValue.Bind(Item(gas::kQValue));
    (void)m_comment.Bind(Item(gas::kComment));
    (void)m_calcVolume.Bind(Item(gas::kCalcVolume));
    (void)m_fixedVolume.Bind(Item(gas::kFixedVolume));
    CalComn_PlaceAtViewCorner(Handle());
    kxcal::FillRoomNames(m_calc, m_roomName, m_record.roomName);
    kxcal::FillNChoices(m_calc, m_nValue, res::kGasNValueTable, m_record.nValue);
    m_gasRows.clear();
    if (m_calc != nullptr)
        (void)m_calc->GetNamedTableRows(kxcal::LoadText(res::kGasTable), m_gasRows);
    for (const CalNamedRow& row : m_gasRows)
        (void)m_gas.AddString(row.columns[0]);
    if (m_gas.Count() > 0) {
        const int found = m_gas.FindStringExact(-1, m_record.gasName);
        (void)m_gas.SetSelection(found >= 0 ? found : 0);
    }
    (void)Item(gas::kCalcVolume).SetText(kxcal::PositiveValueText(m_record.calcVolume));
    (void)Item(gas::kFixedVolume).SetText(kxcal::PositiveValueText(m_record.fixedVolume));
    (void)Item(gas::kComment).SetText(m_record.comment);
    OnGasChanged();
    return true;
}

void cKKch_GassDlg::OnGasChanged()
{
    const int selected = m_gas.Selection();
    if (selected < 0 || selected >= static_cast<int>(m_gasRows.size()))
        return;
    (void)Item(gas::kQValue).SetText(m_gasRows[selected].columns[3]);
    (void)Item(gas::kQUnit).SetText(m_gasRows[selected].columns[4]);
}

std::optional<cKKch_GassDlg::Inputs> cKKch_GassDlg::CheckedInputs()
{
    Inputs inputs;
    const auto n = kxcal::PositiveValue(Handle(), Item(gas::kNValue).Text(), res::kNValueMissing,
                                        res::kNValueBad);
    if (!n)
        return std::nullopt;
    inputs.nValue = *n;
    inputs.gas = m_gas.Selection() >= 0 ? m_gas.ItemText(m_gas.Selection()) : std::wstring();
    if (inputs.gas.empty()) {
        kxcal::ShowVentilationMessage(Handle(), res::kGasMissing);
        return std::nullopt;
    }
    // A Q not above 0 is told with the N message, as the dialog has always done.
    const auto q = kxcal::PositiveValue(Handle(), Item(gas::kQValue).Text(), res::kQValueMissing,
                                        res::kNValueBad);
    if (!q)
        return std::nullopt;
    inputs.qValue = *q;
    return inputs;
}

void cKKch_GassDlg::OnCalculate()
{
    const auto inputs = CheckedInputs();
    if (!inputs)
        return;
    const double k = m_calc != nullptr ? m_calc->GetGasValue(inputs->gas) : 0.0;
    (void)Item(gas::kCalcVolume)
        .SetText(host::Format(L"%g", kxcal::GasUseVolume(k, inputs->nValue, inputs->qValue)));
}

void cKKch_GassDlg::OnAccept()
{
    const std::wstring roomName = Item(gas::kRoomName).Text();
    if (!kxcal::CheckRoomName(Handle(), roomName))
        return;
    const auto inputs = CheckedInputs();
    if (!inputs)
        return;
    m_record.roomName = roomName;
    m_record.nValue = inputs->nValue;
    m_record.gasName = inputs->gas;
    m_record.qValue = inputs->qValue;
    m_record.comment = Item(gas::kComment).Text();
    m_record.calcVolume = host::WtoF(Item(gas::kCalcVolume).Text().c_str());
    m_record.fixedVolume = host::WtoF(Item(gas::kFixedVolume).Text().c_str());
    m_record.kValue = m_calc != nullptr ? m_calc->GetGasValue(inputs->gas) : 0.0;
    End(host::kIdOk);
}

host::LResult cKKch_GassDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (control == gas::kCalculate && code == host::notify::kButtonClicked) {
            OnCalculate();
            return 0;
        }
        if (control == gas::kGas && code == host::notify::kComboSelChange)
            OnGasChanged();
    }
    return host::Dialog::OnMessage(m);
}
