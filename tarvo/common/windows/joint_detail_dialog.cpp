// The joint detail dialog: the joint lists from the joint table and the values handed back.
#include "tarvo/common/windows/joint_detail_dialog.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace tarvo {
namespace joint_detail {
namespace {

// Fills two combo boxes with the joints of one table row and hands the user's choice back to the
// caller. OnInit reads the table, has ListJoints build one path list with a selected index for
// each combo, and keeps that list in m_paths. The combos show bare file names, so the position in
// the list is the only link back to a full path. OnAccept reads the controls into the members,
// turns the two positions into paths and then writes scale and automatic mode through the caller's
// pointers; cancelling leaves those two values untouched.
constexpr std::size_t kFirstJointField = 4;

}  // namespace

host::DialogTemplate JointTemplate()
{
    using namespace host::style;
    // No sort style here: OnAccept uses a combo index directly as an index into m_paths, so the
    // combos must keep insertion order. A combo's rectangle includes its dropped list, which is
    // why it reaches down over the rows below.
    const unsigned dropList = kComboDropList | kVScroll | kTabStop;
    const unsigned edit = kBorder | kTabStop;
    return host::DialogTemplate{
        .id = 534,
        .caption = L"詳細設定",
        .style = kPopup | kCaption | kSysMenu,
        .rectDlu = {0, 0, 220, 128},
        .items = {
            {0, L"Static", L"境界サイズ", {8, 10, 60, 20}},
            {dlg_joint::kBoundary, L"Edit", L"", {64, 8, 110, 20}, edit},
            {0, L"Static", L"以上", {8, 28, 60, 38}},
            {dlg_joint::kAbove, L"ComboBox", L"", {64, 26, 212, 108}, dropList},
            {0, L"Static", L"未満", {8, 46, 60, 56}},
            {dlg_joint::kBelow, L"ComboBox", L"", {64, 44, 212, 126}, dropList},
            {0, L"Static", L"尺度", {8, 64, 60, 74}},
            {dlg_joint::kScale, L"Edit", L"", {64, 62, 110, 74}, edit},
            {0, L"Static", L"単線サイズ", {8, 82, 60, 92}},
            {dlg_joint::kSingleLine, L"Edit", L"", {64, 80, 110, 92}, edit},
            {dlg_joint::kAutoMode, L"Button", L"自動モード", {120, 80, 212, 92},
             kButtonAutoCheckBox | kTabStop},
            {host::kIdOk, L"Button", L"OK", {110, 104, 158, 120}, kTabStop | kButtonDefaultPush},
            {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {164, 104, 212, 120}, kTabStop},
        }};
}

namespace {

void Add(host::WindowHandle combo, const std::wstring& text)
{
    (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
}

int Selected(host::WindowHandle combo)
{
    // Negative when nothing is selected; OnAccept turns that into an empty path.
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

}  // namespace
}  // namespace joint_detail

std::wstring JointFileName(const std::wstring& path)
{
    // The order decides for mixed separators: "a\b/c\d" gives "c\d", because "/" is looked for
    // first in the whole path. A path that ends in the separator found gives an empty name.
    for (const wchar_t separator : {L'/', L'\\'})
        if (const auto at = path.rfind(separator); at != std::wstring::npos)
            return path.substr(at + 1);
    return path;
}

JointChoices ListJoints(const std::vector<host::StringList>& rows, const std::wstring& rowKey,
                        const std::wstring& currentAbove, const std::wstring& currentBelow)
{
    JointChoices choices;
    // Empty rows are passed over before field 0 is touched. Later rows with the same key are
    // ignored.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const host::StringList& fields) {
        return !fields.empty() && host::EqualCaseless(fields[0], rowKey);
    });
    if (row != rows.end())
        for (std::size_t i = joint_detail::kFirstJointField; i < row->size(); ++i) {
            const std::wstring& path = (*row)[i];
            const int index = static_cast<int>(choices.paths.size());
            choices.paths.push_back(path);
            // The test for a negative index keeps the first match when the row names a joint
            // twice; both entries stay in the list.
            if (choices.above < 0 && host::EqualCaseless(path, currentAbove))
                choices.above = index;
            if (choices.below < 0 && host::EqualCaseless(path, currentBelow))
                choices.below = index;
        }
    // Example: the row offers A and B. With C current for both, C is added at 2 and both indices
    // are 2; with C above and D below, C gets 2 and D gets 3. An empty current joint is added in
    // the same way, as an empty entry.
    if (choices.above < 0) {
        choices.above = static_cast<int>(choices.paths.size());
        choices.paths.push_back(currentAbove);
        if (choices.below < 0 && currentBelow == currentAbove)
            choices.below = choices.above;
    }
    if (choices.below < 0) {
        choices.below = static_cast<int>(choices.paths.size());
        choices.paths.push_back(currentBelow);
    }
    // Both indices now point into paths, even when no row matched.
    return choices;
}

}  // namespace tarvo

CDlgJoint::CDlgJoint(std::wstring tablePath, std::wstring rowKey, std::wstring boundarySize,
                     std::wstring singleLineSize, std::wstring currentAbove,
                     std::wstring currentBelow, double* scale, int* autoMode,
                     host::Window* parent)
    : host::Dialog(tarvo::joint_detail::JointTemplate(), parent),
      m_tablePath(std::move(tablePath)),
      m_rowKey(std::move(rowKey)),
      m_boundaryText(std::move(boundarySize)),
      m_singleLineText(std::move(singleLineSize)),
      m_currentAbove(std::move(currentAbove)),
      m_currentBelow(std::move(currentBelow)),
      m_scaleOut(scale),
      m_autoModeOut(autoMode)
{
}

CDlgJoint::~CDlgJoint() = default;

bool CDlgJoint::OnInit()
{
    namespace joint = tarvo::joint_detail;
    const auto rows =
        kxcomn::ReadTable(m_tablePath, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows) {
        // Without a table there is nothing to choose from, so the dialog ends before any control
        // is filled.
        End(host::kIdCancel);
        return false;
    }
    const tarvo::JointChoices choices =
        tarvo::ListJoints(*rows, m_rowKey, m_currentAbove, m_currentBelow);
    m_paths = choices.paths;
    const host::WindowHandle above = Item(tarvo::dlg_joint::kAbove);
    const host::WindowHandle below = Item(tarvo::dlg_joint::kBelow);
    for (const std::wstring& path : m_paths) {
        joint::Add(above, tarvo::JointFileName(path));
        joint::Add(below, tarvo::JointFileName(path));
    }
    (void)host::Send(above, host::msg::kComboSetCurSel, static_cast<host::WParam>(choices.above));
    (void)host::Send(below, host::msg::kComboSetCurSel, static_cast<host::WParam>(choices.below));
    // The members are filled before the base class's OnInit takes over. Null pointers from the
    // caller stand for scale 0.0 and automatic mode off.
    m_boundarySize = host::WtoI(m_boundaryText);
    m_singleLineSize = host::WtoI(m_singleLineText);
    m_scale = m_scaleOut != nullptr ? *m_scaleOut : 0.0;
    m_autoMode = m_autoModeOut != nullptr && *m_autoModeOut != 0 ? 1 : 0;
    return host::Dialog::OnInit();
}

void CDlgJoint::ExchangeData(host::DataExchange& exchange)
{
    exchange.Int(tarvo::dlg_joint::kBoundary, m_boundarySize);
    exchange.Real(tarvo::dlg_joint::kScale, m_scale);
    exchange.Int(tarvo::dlg_joint::kSingleLine, m_singleLineSize);
    exchange.Check(tarvo::dlg_joint::kAutoMode, m_autoMode);
}

void CDlgJoint::OnAccept()
{
    // When the transfer fails the dialog stays open and nothing has been handed back yet.
    if (!TransferData(true))
        return;
    const auto pathAt = [&](int index) {
        return index >= 0 && index < static_cast<int>(m_paths.size())
                   ? m_paths[static_cast<std::size_t>(index)]
                   : std::wstring();
    };
    m_above = pathAt(tarvo::joint_detail::Selected(Item(tarvo::dlg_joint::kAbove)));
    m_below = pathAt(tarvo::joint_detail::Selected(Item(tarvo::dlg_joint::kBelow)));
    if (m_scaleOut != nullptr)
        *m_scaleOut = m_scale;
    if (m_autoModeOut != nullptr)
        *m_autoModeOut = m_autoMode != 0 ? 1 : 0;
    End(host::kIdOk);
}
