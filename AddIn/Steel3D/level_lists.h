// The placement dialogs' floor, height and EL lists: the level of the chosen floor, the EL texts
// of the height list's entries, a list filled from texts, and the number text of a level.
#pragma once

#include "host/base/text.h"

#include <string>

namespace host {
class ComboBox;
class Dialog;
}  // namespace host

// The dialog's combo box with the id; null when the dialog has none bound there.
host::ComboBox* Steel3D_DialogCombo(const host::Dialog& dialog, int listId);
// The level of the floor selected in the list (the project's table of floor names and storey
// heights); 0 without the list, with an empty or uneven table, an empty list or no selection.
double Steel3D_GetSelectedFloorLevel(const host::Dialog& dialog, int listId,
                                     const host::StringList& floorNames,
                                     const host::StringList& storeyHeights);
// texts: the EL text of each height entry (its value + level); current: the one of the
// selected entry, empty without a selection.
void Steel3D_BuildElevationList(const host::Dialog& dialog, std::wstring& current, int listId,
                                double level, host::StringList& texts);
// Adds the texts at the end of the list, then selects the first entry that begins with select
// (none when none does), or entry 0 without select.
void Steel3D_FillComboFromArray(const host::Dialog& dialog, int listId,
                                const host::StringList& texts, const std::wstring* select);
// A level as the lists write it: with the placement precision p > 0 rounded to p decimals
// (KxComn_RealFormat), with p = 0 "%.0f" of the value rounded half up.
std::wstring Steel3D_LevelText(double value);
