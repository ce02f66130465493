// The placement window's floor, height and EL lists: the EL list holds each height entry's value
// plus the chosen floor's level, in the same order; choosing or typing in one list brings the
// other into line.
#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/level_lists.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/files.h"
#include "kxcomn/data/combo_box_numbers.h"
#include "kxcomn/data/string_utils.h"

#include "host/ui/dialogs.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace steel3d {

namespace {

constexpr wchar_t kBadHeightMessage[] = L"設置高さを正しく入力して下さい。　";
constexpr wchar_t kBadElMessage[] = L"設置EL高さを正しく入力して下さい。　";

int Precision()
{
    return Steel3D_State().realPrecision;
}

std::wstring WholeNumberText(long long value)
{
    return std::to_wstring(value);
}

// A chosen entry's text as the lists keep it: rounded to the precision, or cut to a whole
// number with none.
std::wstring ChosenText(const std::wstring& text)
{
    // With precision 0 an entry "2500.7" becomes "2500", cut and not rounded, while "2500" has no
    // fraction and comes back unchanged, character for character.
    const double value = ApiComn_atof(text.c_str());
    if (Precision() > 0)
        return KxComn_RealFormat(value, Precision(), 1);
    if (value != std::trunc(value))
        return WholeNumberText(static_cast<long long>(value));
    return text;
}

// A typed entry's text: the precision's, or the whole number the C library reads.
std::wstring TypedText(const std::wstring& text, bool cutDecimals)
{
    if (Precision() > 0)
        return cutDecimals ? Steel3D_FormatReal(ApiComn_atof(text.c_str()), Precision())
                           : KxComn_RealFormat(ApiComn_atof(text.c_str()), Precision(), 1);
    // Reading stops at the decimal point, so "1200.9" gives "1200" and ".5" gives "0".
    return WholeNumberText(std::wcstol(text.c_str(), nullptr, 10));
}

}  // namespace

std::wstring CLadderPlotDlg::LevelText(double value) const
{
    // Both directions of the height and EL conversion format their result here, so that a computed
    // value can be found in the other list by comparing texts.
    return Steel3D_LevelText(value);
}

// The list's exact search: from the second entry round to the first, caseless, an entry counting
// only when its text is the same exactly.
bool CLadderPlotDlg::SelectExactAfterFirst(host::ComboBox& list, const std::wstring& text)
{
    // The search begins behind row 0, which is therefore looked at last, when the search wraps
    // round.
    int after = 0;
    for (;;) {
        const int found = list.FindStringExact(after, text);
        if (found < 0)
            return false;
        // The selection changes on an exact match alone; a false result leaves the list as it was.
        if (list.ItemText(found) == text) {
            (void)list.SetSelection(found);
            return true;
        }
        // A hit at or before the last one means the search has wrapped. With caseless hits at rows
        // 2 and 4 it goes 2, 4, 2 and stops here; without this test it would circle for ever.
        if (found <= after)
            return false;
        after = found;
    }
}

// Works from the selected rows, not from the typed text, so a handler must select the new floor,
// height or EL before calling. The floors are read again on every call. Unless there are no floors
// to show, the chosen case adjusts the members and lists and the final transfer writes the members
// to the controls.
void CLadderPlotDlg::SyncLevels(LevelSync mode)
{
    Steel3D_ReadProjectFloors(Placement().projectName, m_floorNames, m_floorElevs);
    // Also reached when the project name is empty or its file gives no floors. The floor and EL
    // lists are then emptied and disabled, while the height list stays usable by itself.
    if (m_floorNames.empty() || m_floorNames.size() != m_floorElevs.size()) {
        m_floorList.ResetContent();
        m_elList.ResetContent();
        (void)m_floorList.Handle().Enable(false);
        (void)m_elList.Handle().Enable(false);
        m_strEL.clear();
        (void)TransferData(false);
        return;
    }
    (void)m_floorList.Handle().Enable(true);
    (void)m_elList.Handle().Enable(true);
    if (mode == LevelSync::Opened) {
        m_floorList.ResetContent();
        // Stays empty when the drawing has no frame or no floor data, so no floor is asked for by
        // name.
        std::wstring floor;
        (void)Steel3D_GetDrawingFloor(&floor, nullptr);
        Steel3D_FillComboFromArray(*this, m_ids.floor, m_floorNames, &floor);
        const int selected = m_floorList.Selection();
        m_strFloor = selected >= 0 ? m_floorList.ItemText(selected) : std::wstring();
        // A freshly filled floor list needs the same level and EL list as a floor picked by hand,
        // so opening continues in that case.
        mode = LevelSync::FloorChosen;
    }
    // The EL of a row of the height list and the height of a row of the EL list, at the floor.
    const auto elOfHeightRow = [&](int h) {
        // At a floor level of 3500 a height of 800 gives EL 4300; the function below takes EL 4300
        // back to 800.
        return LevelText(ApiComn_atof(m_heightList.ItemText(h).c_str()) + m_dFloorLevel);
    };
    const auto heightOfElRow = [&](int e) {
        return LevelText(ApiComn_atof(m_elList.ItemText(e).c_str()) - m_dFloorLevel);
    };
    switch (mode) {
        case LevelSync::FloorChosen: {
            // The level must be set first: the EL list and both conversions above depend on it.
            // Choosing a floor keeps the height and moves the EL.
            m_dFloorLevel =
                Steel3D_GetSelectedFloorLevel(*this, m_ids.floor, m_floorNames, m_floorElevs);
            std::wstring current;
            host::StringList texts;
            Steel3D_BuildElevationList(*this, current, m_ids.height, m_dFloorLevel, texts);
            m_elList.ResetContent();
            for (const std::wstring& text : texts)
                (void)m_elList.AddString(text);
            (void)m_elList.SetSelection(m_elList.FindString(-1, current));
            m_strEL = current;
            // The height's own EL, exactly.
            if (const int h = m_heightList.Selection(); h >= 0) {
                // The selection made above goes by the beginning of the text, so "430" could
                // settle on "4300". The exact search corrects that; if it finds nothing, the
                // earlier selection and text stay.
                const std::wstring el = elOfHeightRow(h);
                if (SelectExactAfterFirst(m_elList, el))
                    m_strEL = el;
            }
            break;
        }
        case LevelSync::ElChosen: {
            const int e = m_elList.Selection();
            if (e < 0)
                break;
            const std::wstring height = heightOfElRow(e);
            // An EL whose height is not in the list leaves the height in use unchanged; unlike the
            // typed case below, no row is added here.
            if (SelectExactAfterFirst(m_heightList, height)) {
                m_strHeight = height;
                m_dHeight = std::wcstod(height.c_str(), nullptr);
            }
            break;
        }
        case LevelSync::HeightChanged: {
            const int h = m_heightList.Selection();
            if (h < 0)
                break;
            const std::wstring el = elOfHeightRow(h);
            // A new height has no EL yet, so its EL goes in at the same row. A height of 1200
            // added at row 3 on a floor at 3500 puts 4700 at row 3 of the EL list, and the two
            // lists stay in step.
            if (!SelectExactAfterFirst(m_elList, el)) {
                (void)m_elList.InsertString(h, el);
                (void)m_elList.SetSelection(h);
            }
            m_strEL = el;
            break;
        }
        case LevelSync::ElTyped: {
            const int e = m_elList.Selection();
            if (e < 0)
                break;
            // The reverse of the height case: the typed EL already has its row e, and a height
            // missing from the other list is inserted at that row.
            const std::wstring height = heightOfElRow(e);
            if (SelectExactAfterFirst(m_heightList, height)) {
                // The height list follows the EL list's position, as the lists run in step.
                const std::wstring found = m_heightList.ItemText(m_heightList.Selection());
                (void)m_heightList.SetSelection(e);
                m_strHeight = found;
            } else {
                (void)m_heightList.InsertString(e, height);
                (void)m_heightList.SetSelection(e);
                m_strHeight = height;
            }
            // Taken from the final text in both branches, so the number used for placing agrees
            // with the list.
            m_dHeight = std::wcstod(m_strHeight.c_str(), nullptr);
            break;
        }
        case LevelSync::Opened:
            break;
    }
    (void)TransferData(false);
}

void CLadderPlotDlg::OnFloorSelected()
{
    // With no row selected the floor name becomes empty. Without a project the name is stored and
    // nothing else follows.
    const int selected = m_floorList.Selection();
    m_strFloor = selected >= 0 ? m_floorList.ItemText(selected) : std::wstring();
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::FloorChosen);
}

void CLadderPlotDlg::OnHeightSelected()
{
    const int selected = m_heightList.Selection();
    if (selected < 0)
        return;
    // The text is brought to the precision first, and the number is read from that text, so the
    // height placed is the one displayed.
    m_strHeight = ChosenText(m_heightList.ItemText(selected));
    m_dHeight = std::wcstod(m_strHeight.c_str(), nullptr);
    // Rounding or cutting can produce a text the list lacks, such as "2500" from "2500.7"; it is
    // then added and its row selected, which the EL update relies on.
    if (!SelectExactAfterFirst(m_heightList, m_strHeight))
        (void)m_heightList.SetSelection(
            Steel3D_AddComboValue(m_heightList, m_strHeight, Precision()));
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::HeightChanged);
}

// Shows the message and changes no value; the callers set the fields to 0 themselves.
void CLadderPlotDlg::WarnAndReset(const wchar_t* message)
{
    (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

void CLadderPlotDlg::OnHeightLeft()
{
    (void)TransferData(true);
    // Checked before any conversion, because a number parser would quietly turn unreadable text
    // into 0 or read just its beginning.
    if (!Steel3D_IsSignedDecimal(m_strHeight)) {
        WarnAndReset(kBadHeightMessage);
        m_strHeight = L"0";
        m_dHeight = 0;
        (void)TransferData(false);
        return;
    }
    m_strHeight = TypedText(m_strHeight, true);
    m_dHeight = std::wcstod(m_strHeight.c_str(), nullptr);
    (void)m_heightList.SetSelection(Steel3D_AddComboValue(m_heightList, m_strHeight, Precision()));
    // SyncLevels transfers the members to the controls itself, so the separate transfer is needed
    // only without a project.
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::HeightChanged);
    else
        (void)TransferData(false);
}

void CLadderPlotDlg::OnElSelected()
{
    const int selected = m_elList.Selection();
    if (selected < 0)
        return;
    // Here m_dHeight is not touched; it changes in SyncLevels, and only if the matching height is
    // listed.
    m_strEL = ChosenText(m_elList.ItemText(selected));
    if (!SelectExactAfterFirst(m_elList, m_strEL))
        (void)m_elList.SetSelection(KxComn_ComboBoxAdd(&m_elList, m_strEL.c_str(), 0));
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::ElChosen);
}

void CLadderPlotDlg::OnElLeft()
{
    (void)TransferData(true);
    if (!Steel3D_IsSignedDecimal(m_strEL)) {
        WarnAndReset(kBadElMessage);
        m_strEL = L"0";
        (void)TransferData(false);
        // Leaves before SyncLevels, so a bad EL does not alter the height.
        return;
    }
    // The formatted text goes to m_strELWork and into the list, while m_strEL keeps the typed
    // text. SyncLevels then works from the row selected below.
    m_strELWork = TypedText(m_strEL, false);
    (void)m_elList.SetSelection(Steel3D_AddComboValue(m_elList, m_strELWork, Precision()));
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::ElTyped);
}

}  // namespace steel3d
