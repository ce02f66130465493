// The pipe palette's floor and EL lists (option EL_ROUTE): the project's floors in 395, and in 394
// the palette's heights as elevations above the reference floor, kept in step with 358 both ways.
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Keeps the floor, elevation and height lists consistent, an elevation being the height plus the
// level of the selected floor. LoadFloors fills the floor list, picks a row and has SyncFloorLevel
// rebuild the elevations. That rebuild also stores m_dFloorLevel, which the conversions in both
// directions then use, so it has to run again whenever the floor changes.
constexpr int kDefaultElDecimals = 8;

// The decimals of real values: the add-ins' setting when given, else 実数精度桁数.
int FloorListDecimals()
{
    // Zero is a valid setting here and means whole numbers; only a negative value leads on to the
    // environment setting.
    if (tarvo::AddInSettings().realDecimals >= 0)
        return tarvo::AddInSettings().realDecimals;
    std::wstring value;
    if (KxComn_readEnvConfig(value, L"実数精度桁数") < 0 || value.empty())
        return kDefaultElDecimals;
    return host::WtoI(value);
}

// An elevation as the EL list shows it: two decimals unless the decimals setting is 0, then whole.
std::wstring ElListText(double value, bool decimals)
{
    return decimals ? KxComn_RealFormat(value, 2, 1) : host::Format(L"%.0f", value);
}

bool FloorProjectIsCurrent()
{
    return !tarvo::CurrentProjectName().empty();
}

}  // namespace

void CPipeView::LoadFloors(bool cascadeNow)
{
    if (!m_bElRouting)
        return;
    const bool project = FloorProjectIsCurrent();
    // Without a project both lists are disabled and their old contents stay in place.
    ctl::Enable(Item(ids::kFloorList), project);
    ctl::Enable(Item(ids::kElList), project);
    if (!project)
        return;
    // Names and heights are read together because GetFloorLevel pairs them and gives 0.0 if their
    // counts differ.
    KxPrj_ReadFloors(tarvo::CurrentProjectName(), m_floorNames, m_floorHeights);
    const host::WindowHandle floors = Item(ids::kFloorList);
    ctl::Reset(floors);
    for (const std::wstring& floor : m_floorNames)
        (void)ctl::Add(floors, floor);
    std::wstring drawingFloor;
    (void)KxceComn_GetFloor(&drawingFloor, nullptr);
    const int row = ctl::FindExact(floors, drawingFloor);
    // The first floor is taken when the drawing's own floor is not in the project's list.
    ctl::Select(floors, row >= 0 ? row : 0);
    // Must follow the floor selection, since the level is looked up from the selected text.
    SyncFloorLevel(2);
    // The height change is either handled directly before returning or announced through the
    // window.
    if (cascadeNow)
        OnListChanged(ids::kHeightList);
    else
        ctl::AnnounceSelection(Handle(), ids::kHeightList, Item(ids::kHeightList));
}

double CPipeView::GetFloorLevel() const
{
    const host::WindowHandle floors = Item(ids::kFloorList);
    if (ctl::Count(floors) == 0 || m_floorNames.empty() ||
        m_floorNames.size() != m_floorHeights.size())
        return 0.0;
    return DuctView_GetFloorLevelByName(ctl::SelectedText(floors), m_floorNames, m_floorHeights);
}

// Mode 0 carries the height over to the elevation, 1 the elevation back to the height, and 2
// rebuilds all elevations for the selected floor. Other modes do nothing.
void CPipeView::SyncFloorLevel(int mode)
{
    const host::WindowHandle levels = Item(ids::kElList);
    if (!m_bElRouting || levels.IsNull() || !FloorProjectIsCurrent())
        return;
    const bool decimals = FloorListDecimals() != 0;
    const int formatMode = decimals ? 2 : 0;
    const host::WindowHandle heights = Item(ids::kHeightList);
    switch (mode) {
        case 0: {
            // With a floor level of 3000, a height of 2500 is shown as elevation 5500.
            const std::wstring text = ElListText(host::WtoF(heights.Text()) + m_dFloorLevel, decimals);
            ctl::Select(levels, ctl::AddNumber(levels, text, formatMode));
            (void)levels.SetText(text);
            break;
        }
        case 1: {
            // The reverse of mode 0: elevation 5500 at level 3000 gives height 2500. It is stored
            // in m_strHeight first, as the list and its text are set from there.
            m_strHeight = ElListText(host::WtoF(levels.Text()) - m_dFloorLevel, decimals);
            ctl::Select(heights, ctl::AddNumber(heights, m_strHeight, formatMode));
            (void)heights.SetText(m_strHeight);
            SyncMirrorHeight();
            break;
        }
        case 2: {
            ctl::Reset(levels);
            // Refreshed before the loop, because every elevation below is computed from it.
            m_dFloorLevel = GetFloorLevel();
            for (int i = 0; i < ctl::Count(heights); ++i) {
                const double level = host::WtoF(ctl::ItemText(heights, i)) + m_dFloorLevel;
                (void)ctl::Add(levels, decimals ? ElListText(level, true)
                                                : host::Format(L"%.0f", KxComn_C4O5I(level)));
            }
            const int chosen = ctl::Selection(heights);
            // One elevation was added per height, so the selected height's row number also serves
            // here; with no height selected row 0 is used.
            ctl::Select(levels, chosen >= 0 && chosen < ctl::Count(levels) ? chosen : 0);
            break;
        }
        default:
            break;
    }
}
