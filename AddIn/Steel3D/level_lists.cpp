/*
 * Reads and fills the combo boxes of a placement dialog by control id, going through
 * Steel3D_DialogCombo, which answers null for a control that cannot be used. The level of the
 * selected floor is computed from the project's table, and that level can then be added to each
 * height entry to give the elevation texts. Numbers are written by Steel3D_LevelText, so they
 * follow the precision held in the module's state.
 */
#include "AddIn/Steel3D/level_lists.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/files.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <cwchar>

host::ComboBox* Steel3D_DialogCombo(const host::Dialog& dialog, int listId)
{
    const host::WindowHandle item = dialog.Item(listId);
    if (item.IsNull())
        return nullptr;
    // A control bound to another window class also ends as null here.
    return dynamic_cast<host::ComboBox*>(host::Window::FromHandle(item));
}

double Steel3D_GetSelectedFloorLevel(const host::Dialog& dialog, int listId,
                                     const host::StringList& floorNames,
                                     const host::StringList& storeyHeights)
{
    host::ComboBox* list = Steel3D_DialogCombo(dialog, listId);
    // The two lists are parallel, so tables of unequal length cannot be paired and count as no
    // table.
    if (list == nullptr || floorNames.empty() || floorNames.size() != storeyHeights.size() ||
        list->Count() <= 0)
        return 0;
    const int selected = list->Selection();
    if (selected < 0)
        return 0;
    int hasEl = 0;
    double referenceSum = 0;
    double elValue = 0;
    // The first call fills the three reference values from the whole table; the second needs them
    // to place the selected floor.
    Steel3D_FindFloorReference(floorNames, storeyHeights, hasEl, referenceSum, elValue);
    return Steel3D_GetFloorLevel(list->ItemText(selected), floorNames, storeyHeights, hasEl,
                                 referenceSum, elValue);
}

std::wstring Steel3D_LevelText(double value)
{
    const int precision = steel3d::Steel3D_State().realPrecision;
    if (precision > 0)
        return KxComn_RealFormat(value, precision, 1);
    // Rounding comes before printing because "%.0f" alone may send a half to the even neighbour:
    // 2.5 would print as "2", whereas rounding half up gives "3".
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.0f", KxComn_C4O5I(value));
    return buffer;
}

void Steel3D_BuildElevationList(const host::Dialog& dialog, std::wstring& current, int listId,
                                double level, host::StringList& texts)
{
    current.clear();
    host::ComboBox* list = Steel3D_DialogCombo(dialog, listId);
    if (list == nullptr)
        return;
    const int count = list->Count();
    // texts is appended to and not cleared, so it must come in empty for the selected index below
    // to pick the matching entry. A height of 2.5 at level 4 gives the text of 6.5.
    for (int i = 0; i < count; ++i)
        texts.push_back(Steel3D_LevelText(ApiComn_atof(list->ItemText(i).c_str()) + level));
    const int selected = list->Selection();
    if (selected >= 0 && selected < count && static_cast<std::size_t>(selected) < texts.size())
        current = texts[static_cast<std::size_t>(selected)];
}

void Steel3D_FillComboFromArray(const host::Dialog& dialog, int listId,
                                const host::StringList& texts, const std::wstring* select)
{
    host::ComboBox* list = Steel3D_DialogCombo(dialog, listId);
    if (list == nullptr)
        return;
    for (const std::wstring& text : texts)
        (void)list->AddString(text);
    // When nothing matches, the -1 from the search is passed on and clears the selection.
    if (select != nullptr)
        (void)list->SetSelection(list->FindString(-1, *select));
    else
        (void)list->SetSelection(0);
}
