// The palette's floor list and the link between its height field and its level field.
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_seams.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;

constexpr int kPipeFloorCombo = 395;
constexpr int kDuctFloorCombo = 443;

// roundFirst counts only when levels are shown without decimals. Then the value goes through
// KxComn_C4O5I before the format, which otherwise does the rounding to a whole number by itself.
std::wstring LevelText(double value, bool roundFirst)
{
    if (tarvo::equipment::LevelHasDecimals())
        return KxComn_RealFormat(value, 2, 1);
    return host::Format(L"%.0f", roundFirst ? KxComn_C4O5I(value) : value);
}

// The floor a route palette shows, when that palette is open.
std::wstring RoutePaletteFloor(tarvo::PaletteKind kind, int comboId, bool& found)
{
    const host::WindowHandle palette = tarvo::PaletteWindow(kind);
    found = false;
    if (palette.IsNull())
        return {};
    const host::WindowHandle combo = palette.Child(comboId);
    if (combo.IsNull())
        return {};
    // Says that the combo exists, not that a floor is chosen in it. The caller then takes the text
    // even if it is empty.
    found = true;
    return ctl::SelectedText(combo);
}

}  // namespace

// Keeps level = height + floor level. With the floor at 3000, a height of 1200 shows level 4200
// (how 0), and a level of 4500 sets the height to 1500 (how 1). With how 2 the floor has changed:
// the height stays and the level is worked out anew.
void CKikiDlg::SyncFloorLevel(int how)
{
    if (m_elEdit.IsNull() || !tarvo::equipment::IsProjectCurrent())
        return;
    const host::WindowHandle heightEdit = Item(ids::kHeightEdit);
    switch (how) {
        case 0:
            (void)m_elEdit.SetText(LevelText(ControlValue(ids::kHeightEdit) + m_floorLevel, false));
            break;
        case 1:
            (void)heightEdit.SetText(LevelText(host::WtoF(m_elEdit.Text()) - m_floorLevel, false));
            // Held while TransferData reads the fields back, and released at the end of the
            // method.
            m_elLock = true;
            (void)TransferData(true);
            break;
        case 2:
            m_floorLevel = GetFloorLevel(ids::kFloorCombo, m_floorNames, m_floorHeights);
            // AddFloorLevel works with this copy, so level texts follow a new floor only after
            // this step.
            m_floorLevelForTexts = m_floorLevel;
            (void)m_elEdit.SetText(LevelText(ControlValue(ids::kHeightEdit) + m_floorLevel, true));
            (void)TransferData(true);
            break;
        default:
            break;
    }
    m_elLock = false;
}

double CKikiDlg::GetFloorLevel(int comboId, const host::StringList& names,
                               const host::StringList& heights) const
{
    const host::WindowHandle combo = Item(comboId);
    // Names and heights are paired by index, so lists of unequal length give no level. The 0.0
    // makes the level equal to the height.
    if (combo.IsNull() || names.empty() || names.size() != heights.size() || ctl::Count(combo) == 0)
        return 0.0;
    return DuctView_GetFloorLevelByName(ctl::SelectedText(combo), names, heights);
}

double CKikiDlg::AddFloorLevel(double value) const
{
    return value + m_floorLevelForTexts;
}

std::wstring CKikiDlg::FormatLevelText(const std::wstring& value) const
{
    const double level = AddFloorLevel(host::WtoF(value));
    if (tarvo::equipment::LevelHasDecimals())
        return KxComn_RealFormat(level, 2, 1);
    // The cast drops the fraction: "1250.7" on a floor at 3000 gives "4250".
    return host::Format(L"%d", static_cast<int>(level));
}

void CKikiDlg::FillFloorCombo()
{
    if (m_elEdit.IsNull())
        return;
    const bool project = tarvo::equipment::IsProjectCurrent();
    ctl::Enable(m_elEdit, project);
    ctl::Enable(m_floorCombo, project);
    if (!project)
        return;
    // Comes after the enabling above, which it overrides. The list is still filled and a floor
    // selected, so the level stays worked out while the fields are locked.
    if (tarvo::equipment::KikiPlacement().systemMode) {
        ctl::Enable(m_elEdit, false);
        ctl::Enable(m_floorCombo, false);
    }
    KxPrj_ReadFloors(tarvo::CurrentProjectName(), m_floorNames, m_floorHeights);
    ctl::Reset(m_floorCombo);
    for (const std::wstring& floor : m_floorNames)
        (void)ctl::Add(m_floorCombo, floor);
    std::wstring floor;
    (void)KxceComn_GetFloor(&floor, nullptr);
    bool found = false;
    std::wstring fromPalette;
    if (m_mode == 1)
        fromPalette = RoutePaletteFloor(tarvo::PaletteKind::Pipe, kPipeFloorCombo, found);
    else if (m_mode == 2 || m_mode == 6)
        fromPalette = RoutePaletteFloor(tarvo::PaletteKind::Duct, kDuctFloorCombo, found);
    // The floor of an open route palette wins over the one from KxceComn_GetFloor.
    if (found)
        floor = fromPalette;
    const int row = ctl::FindExact(m_floorCombo, floor);
    // A floor name that is not in the list falls back to the first row.
    ctl::Select(m_floorCombo, row >= 0 ? row : 0);
    // Has to come last, as it looks up the level by the selected text in the lists read above.
    SyncFloorLevel(2);
}
