// The palette combo entries the index files of the duct parts library name (index_files.h): the
// type or material an index file gives, selected in the palette, and the two combo helpers it
// uses. Main thread only; nothing is reported to the user.
#pragma once

#include "host/base/text.h"
#include "host/ui/window_handle.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"

#include <string>

class CDuctView;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// Selects the entry an index file names: which 1 field 1 in the type combo 430 (then the
// palette refills its materials), which 2 field 2 in the material combo 435 (then it refills
// what depends on the material); any other value selects nothing. 0; -1 without a palette or
// its window, with an empty path or fewer than three fields.
int DuctView_SelectIndexedCombos(int which, tarvo::duct::DuctPaletteModel* palette,
                                 const std::wstring& path, const host::StringList& fields);

// items = the texts of combo id of window; their number, 0 without the window or the combo.
int DuctCore_ReadComboItems(int id, host::WindowHandle window, host::StringList& items);

// Empties work, then selects in combo id of window the first item beginning with text (caseless),
// searched from after item 0 round to it, and returns that index (-1, no match, clears the
// selection). -2 no such combo; -3 an empty combo; 0 without the window.
int DuctCore_SelectComboItem(int id, host::WindowHandle window, const std::wstring& text,
                             host::StringList& work);
