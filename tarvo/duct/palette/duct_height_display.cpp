// The palette's FL, floor and EL lists kept in step: EL is FL plus the level of the chosen floor.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

// Converts between FL and EL heights by adding or subtracting m_dFloorLevel, the level of the
// chosen floor. UpdateHeightDisplay drives this: a call rereads the floor table, then its mode
// decides which list leads and which is recomputed. Modes 0 to 2 refresh m_dFloorLevel and rebuild
// the EL rows through OffsetHeightList, while modes 3 to 7 use the stored level, which must
// therefore already belong to the current floor. Heights are matched as text, so the rows and the
// texts looked up in them depend on the same decimals setting.
int RealDecimals()
{
    return tarvo::duct::DuctOptions().realDecimals;
}

// A height as the lists show it: with the real-number decimals, or "%.0f" without decimals.
std::wstring HeightText(double value)
{
    // The result also serves as a search key: SelectHeldRow compares it exactly, so "6200" and
    // "6200.00" would count as different rows.
    return RealDecimals() != 0 ? KxComn_RealFormat(value, RealDecimals(), 1)
                           : host::Format(L"%.0f", value);
}

// Chooses text in the model's FL or EL list and shows it: its row equal to text, inserted before
// insertAt when absent and insert is set; the row, -1 none (and nothing changed while the window
// has no such list).
int SelectHeldRow(CDuctView& palette, tarvo::duct::DuctPaletteField field, const std::wstring& text,
                  int insertAt, bool insert)
{
    // field must be FL or EL, since any other value would be tested against the EL control.
    const int controlId =
        field == tarvo::duct::DuctPaletteField::FL ? ids::kFLList : ids::kELList;
    if (!palette.Item(controlId).Exists())
        return -1;
    tarvo::duct::DuctPaletteList& list = *palette.ModelList(field);
    // Searching first means an existing height is chosen again and no equal row is added.
    int row = list.FindExact(text);
    if (row < 0 && insert)
        row = list.Insert(insertAt, text);
    if (row >= 0) {
        list.Choose(row);
        tarvo::duct::ShowModelList(palette, field);
    }
    return row;
}

}  // namespace

// Appends one row per FL row, in the same order, so that an EL row and its FL row share an index.
// Returns the text belonging to the chosen FL row, or an empty text when none is chosen. Without
// an FL control, rows stays as it was.
std::wstring CDuctView::OffsetHeightList(double offset, host::StringList& rows) const
{
    if (!Item(ids::kFLList).Exists())
        return {};
    for (const std::wstring& height : m_flList.Rows()) {
        const double value = host::WtoF(height) + offset;
        rows.push_back(RealDecimals() != 0 ? KxComn_RealFormat(value, RealDecimals(), 1)
                                       : host::Format(L"%.0f", KxComn_C4O5I(value)));
    }
    const int chosen = m_flList.Chosen();
    // rows may already hold entries, so the new block is located from the end: with 2 old rows and
    // 3 FL rows the size is 5 and first is 2, and chosen row 1 gives rows[3].
    const std::size_t first = rows.size() - static_cast<std::size_t>(m_flList.Count());
    return chosen < 0 ? std::wstring() : rows[first + static_cast<std::size_t>(chosen)];
}

// Mode 0 forgets the remembered floor and falls into 1, which refills the floor list; 1 falls into
// 2, which recomputes the level and the EL rows; 2 falls into 3, which makes EL follow the chosen
// FL row. Mode 4 goes the other way, from the EL row to FL. Modes 5 and 6 work as 3 and 4 but
// insert a height the target list lacks, and 7 starts from the text in m_strFL. Other values run
// only the steps around the switch.
void CDuctView::UpdateHeightDisplay(int mode)
{
    const host::WindowHandle fl = Item(ids::kFLList);
    // The FL list's chosen row as the window shows it: none while it has no FL list.
    const auto flRow = [&] { return fl.Exists() ? m_flList.Chosen() : -1; };
    const host::WindowHandle el = Item(ids::kELList);
    const host::WindowHandle floors = Item(ids::kFloorList);
    std::wstring& cachedFloor = tarvo::duct::DuctPaletteGlobals().cachedDrawingFloor;
    m_floorNames.clear();
    m_floorHeights.clear();
    KxPrj_ReadFloors(tarvo::CurrentProjectName(), m_floorNames, m_floorHeights);
    // Names and heights are paired by index, so lists of different length are treated like an
    // empty table: no floor, no EL, and mode is ignored. The FL list keeps its rows.
    if (m_floorNames.empty() || m_floorNames.size() != m_floorHeights.size()) {
        cachedFloor.clear();
        tarvo::duct::FillModelList(*this, tarvo::duct::DuctPaletteField::Floor, {}, -1);
        m_elList.Fill({});
        tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::EL);
        for (const host::WindowHandle list : {floors, el})
            ctl::Enable(list, false);
        m_strEL.clear();
    } else {
        if (!ctl::InSectionDrawing() && m_engineDoubles[0] == 0.0 && m_engineDoubles[1] == 0.0) {
            ctl::Enable(floors, true);
            ctl::Enable(el, true);
        }
        const int elRow = el.Exists() ? m_elList.Chosen() : -1;
        switch (mode) {
            case 0:
                cachedFloor.clear();
                [[fallthrough]];
            case 1: {
                int row = 0;
                if (cachedFloor.empty()) {
                    (void)KxceComn_GetFloor(&cachedFloor, nullptr);
                    // A floor name the table does not hold leaves row at 0, the first floor.
                    const auto found =
                        std::find(m_floorNames.begin(), m_floorNames.end(), cachedFloor);
                    if (found != m_floorNames.end())
                        row = static_cast<int>(found - m_floorNames.begin());
                }
                tarvo::duct::FillModelList(*this, tarvo::duct::DuctPaletteField::Floor,
                                           m_floorNames, row);
                [[fallthrough]];
            }
            case 2: {
                m_dFloorLevel = GetSelectedFloorLevel(ids::kFloorList, m_floorNames, m_floorHeights);
                host::StringList rows;
                (void)OffsetHeightList(m_dFloorLevel, rows);
                m_elList.Fill(rows);
                // The EL rows were built one for one from the FL rows, so the FL row number is
                // valid here too.
                m_elList.Choose(flRow());
                tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::EL);
                m_strEL = el.Exists() ? m_elList.ChosenText() : std::wstring();
                [[fallthrough]];
            }
            case 3:
            case 5:
                if (flRow() < 0)
                    break;
                {
                    const int row = flRow();
                    const std::wstring text =
                        HeightText(host::WtoF(m_flList.Row(row)) + m_dFloorLevel);
                    // Reached by fall-through, mode is still 0, 1 or 2, so nothing is inserted.
                    // With FL 2700 and level 3500 the text looked for is "6200" when there are no
                    // decimals.
                    if (SelectHeldRow(*this, tarvo::duct::DuctPaletteField::EL, text, row,
                                      mode == 5) >= 0)
                        m_strEL = text;
                    m_strFL = m_flList.Row(row);
                    m_flList.SetShown(m_strFL);
                    tarvo::duct::ShowFLList(*this);
                }
                break;
            case 4:
            case 6:
                if (elRow < 0)
                    break;
                {
                    // The reverse of the step above: EL 6200 less level 3500 gives FL 2700.
                    const std::wstring text =
                        HeightText(host::WtoF(m_elList.Row(elRow)) - m_dFloorLevel);
                    if (SelectHeldRow(*this, tarvo::duct::DuctPaletteField::FL, text, elRow,
                                      mode == 6) >= 0)
                        m_strFL = text;
                }
                break;
            case 7: {
                int row = -1;
                if (fl.Exists()) {
                    row = m_flList.FindExact(m_strFL);
                    if (row < 0) {
                        const double value = host::WtoF(m_strFL);
                        row = m_flList.Count();
                        // The new text goes before the first larger height, which keeps an
                        // ascending list ascending: 2800 among 2500, 2700, 3000 goes in at row 2.
                        // If no height is larger, it goes to the end.
                        for (int i = 0; i < m_flList.Count(); ++i)
                            if (host::WtoF(m_flList.Row(i)) > value) {
                                row = i;
                                break;
                            }
                        row = m_flList.Insert(row, m_strFL);
                    }
                    m_flList.Choose(row);
                    tarvo::duct::ShowFLList(*this);
                }
                const std::wstring text = HeightText(host::WtoF(m_strFL) + m_dFloorLevel);
                if (SelectHeldRow(*this, tarvo::duct::DuctPaletteField::EL, text, row, true) >= 0)
                    m_strEL = text;
                break;
            }
            default:
                break;
        }
    }
    // This has to follow the switch and the enabling above, because a held route height overrides
    // both and locks all three lists.
    if (tarvo::duct::DuctEngine().routeHeightHeld)
        for (const host::WindowHandle list : {fl, el, floors})
            ctl::Enable(list, false);
    (void)TransferData(false);
    SelectHeightCombo();
}

void CDuctView::SelectFloorOfPart(host::ObjectId part)
{
    CAttributeData attributes;
    const std::wstring floor = attributes.GetValueAttID(part, L"SFLN");
    // A part whose floor is not in the list leaves the choice as it is. Only the floor row changes
    // here; the level and the EL rows are recomputed by UpdateHeightDisplay with mode 2 or lower.
    const int row = m_floorList.FindExact(floor);
    if (row >= 0)
        tarvo::duct::ChooseModelRow(*this, tarvo::duct::DuctPaletteField::Floor, row);
}
