// The variable-part dialog's level and identification fields: equipment number, mounting height,
// elevation and floor, filled from the edited part, the pattern's parameter file or the caller,
// and kept in step when one of them changes.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cwctype>

namespace {

namespace vp = tarvo::ui::variablepart;
namespace vids = tarvo::ui::variablepart::ids;

// A height the field keeps: a digit first, or a sign followed by a digit.
bool IsHeightText(const std::wstring& text)
{
    const auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    if (text.empty())
        return false;
    if (digit(text[0]))
        return true;
    return (text[0] == L'-' || text[0] == L'+') && text.size() > 1 && digit(text[1]);
}

// The offsets a tower's body stands above: two parameters of its code.
std::pair<double, double> TowerOffsets(host::ObjectId part)
{
    CAttributeData attributes;
    const std::wstring code = attributes.GetValueAttID(part, L"SDNM");
    const auto value = [&](const wchar_t* id) { return host::WtoF(attributes.GetValueAttID(part, id)); };
    if (code == L"P391")
        return {value(L"PM03"), value(L"PM05")};
    if (code == L"P392")
        return {value(L"PM06"), value(L"PM08")};
    return {0.0, 0.0};
}

}  // namespace

std::wstring CWPMetricDlg::FormatLevel(double value) const
{
    if (m_env.realDigits != 0)
        return KxComn_RealFormat(value, 2, 1);
    return host::Format(L"%.0f", KxComn_C4O5I(value));
}

void CWPMetricDlg::FillLevelFields()
{
    const bool heightMode = m_nMode == vids::kHeightMode;
    if (!m_env.editedPart.IsNull()) {
        if (m_env.editedView >= 1 && m_env.editedView <= 6)
            m_nView = m_env.editedView - 1;
        for (int id : {vids::kModel, vids::kView, vids::kModelEditing})
            EnableItem(id, false);
        PlaceItem(vids::kNozzle, 70, 318);
        if (!heightMode) {
            CAttributeData attributes;
            const auto take = [&](const wchar_t* id, std::wstring& member) {
                std::wstring value = attributes.GetValueAttID(m_env.editedPart, id);
                if (!value.empty())
                    member = std::move(value);
            };
            take(L"S001", m_strKikiNo);
            take(L"S401", m_strHeight);
            take(L"SELV", m_strEL);
            take(L"SFLN", m_strFloor);
        }
        const auto& linked = vp::CurrentVariablePartHooks().linkedToTower;
        if (linked && linked(m_env.editedPart)) {
            double height = host::WtoF(m_strHeight);
            if (m_env.editedView == 1 || m_env.editedView == 2) {
                const auto [first, second] = TowerOffsets(m_env.editedPart);
                height -= first + second;
            }
            m_strHeight = KxComn_RealFormat(height, 2, 1);
            const double base = host::WtoF(CAttributeData().GetValueAttID(m_env.editedPart, L"SELD"));
            m_strEL = KxComn_RealFormat(base + height, 2, 1);
        }
    } else {
        EnableItem(vids::kNumberLabel, true);
        EnableItem(vids::kNumber, true);
        const vp::ParameterFile chosen(ParameterFileOf(CurrentPattern()));
        if (chosen.Names(L"NSET")) {
            PlaceItem(vids::kNozzle, 70, 318);
            ShowItem(vids::kNozzle, true);
            SetChecked(vids::kNozzle, true);
        }
        for (int id : {vids::kFloorLabel, vids::kFloor, vids::kHeightButton, vids::kHeight,
                       vids::kElLabel, vids::kEl})
            EnableItem(id, true);
        if (!heightMode) {
            const vp::ParameterFile first(ParameterFileOf(0));
            m_strKikiNo = first.ValueAfter(L"S001");
            m_strHeight = first.ValueAfter(L"S401");
        }
    }
    (void)Item(vids::kNumber).SetText(m_strKikiNo);
    (void)Item(vids::kHeight).SetText(m_strHeight);
    (void)Item(vids::kEl).SetText(m_strEL);
    FillFloors();
}

void CWPMetricDlg::FillFloors()
{
    if (m_env.projectName.empty()) {
        for (int id : {vids::kFloorLabel, vids::kFloor, vids::kElLabel, vids::kEl})
            EnableItem(id, false);
        return;
    }
    m_aFloorNames = m_env.floorNames;
    m_aFloorLevels = m_env.floorHeights;
    const host::WindowHandle floors = Item(vids::kFloor);
    (void)host::Send(floors, host::msg::kComboResetContent);
    for (const std::wstring& name : m_aFloorNames)
        (void)host::Send(floors, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name.c_str()));
    const std::wstring wanted = !m_strFloor.empty() ? m_strFloor : m_env.currentFloor;
    int at = 0;
    for (std::size_t i = 0; i < m_aFloorNames.size(); ++i)
        if (m_aFloorNames[i] == wanted) {
            at = static_cast<int>(i);
            break;
        }
    if (!m_aFloorNames.empty())
        (void)host::Send(floors, host::msg::kComboSetCurSel, static_cast<host::WParam>(at));
    if (m_strEL.empty() || m_nMode == vids::kHeightMode)
        RecomputeEl();
}

void CWPMetricDlg::RecomputeEl()
{
    m_dFloorLevel = 0;
    const host::WindowHandle floors = Item(vids::kFloor);
    const int selected = static_cast<int>(host::Send(floors, host::msg::kComboGetCurSel));
    const auto& level = vp::CurrentVariablePartHooks().floorLevel;
    if (!m_aFloorNames.empty() && m_aFloorNames.size() == m_aFloorLevels.size() && selected >= 0 &&
        static_cast<std::size_t>(selected) < m_aFloorNames.size() && level)
        m_dFloorLevel = level(m_aFloorNames[static_cast<std::size_t>(selected)], m_aFloorNames,
                              m_aFloorLevels);
    const double height = host::WtoF(Item(vids::kHeight).Text());
    m_strEL = FormatLevel(height + m_dFloorLevel);
    (void)Item(vids::kEl).SetText(m_strEL);
}

void CWPMetricDlg::OnHeightKillFocus()
{
    const host::WindowHandle field = Item(vids::kHeight);
    if (!IsHeightText(field.Text()))
        (void)field.SetText(L"0");
    m_strHeight = field.Text();
    if (!m_env.projectName.empty())
        RecomputeEl();
    (void)TransferData(true);
}

void CWPMetricDlg::OnElKillFocus()
{
    if (m_env.projectName.empty())
        return;
    m_strEL = Item(vids::kEl).Text();
    m_strHeight = FormatLevel(host::WtoF(m_strEL) - m_dFloorLevel);
    (void)Item(vids::kHeight).SetText(m_strHeight);
    (void)TransferData(true);
}

void CWPMetricDlg::OnFloorChange()
{
    if (!m_env.projectName.empty())
        RecomputeEl();
}

void CWPMetricDlg::OnArrowClick()
{
    (void)TransferData(true);
    if (m_bArrow == 0) {
        for (int id : {vids::kSupply, vids::kSuction, vids::kFourPlaces, vids::kOnePlace})
            EnableItem(id, false);
        return;
    }
    EnableItem(vids::kSupply, true);
    EnableItem(vids::kSuction, true);
    if (m_nSuction == -1) {
        m_nSuction = 0;
        SetChecked(vids::kSupply, true);
        SetChecked(vids::kSuction, false);
    }
    if (m_env.sideAirOutlet) {
        EnableItem(vids::kFourPlaces, false);
        EnableItem(vids::kOnePlace, true);
        m_nOnePlace = 1;
        SetChecked(vids::kFourPlaces, false);
        SetChecked(vids::kOnePlace, true);
        return;
    }
    EnableItem(vids::kFourPlaces, true);
    EnableItem(vids::kOnePlace, true);
    if (m_nOnePlace == -1) {
        m_nOnePlace = 0;
        SetChecked(vids::kFourPlaces, true);
        SetChecked(vids::kOnePlace, false);
    }
}
