// The per-kind index files of the duct parts library (".spi", ".fle") that point to a kind's size
// table, and the palette combo entries they name. Paths are "\"-separated below the
// standard-parts folder (main settings, 環境設定 / 標準部品) and the current route folder. Main
// thread only; nothing is reported to the user.
#pragma once

#include "host/base/text.h"
#include "host/ui/window_handle.h"

#include <string>

class CDuctView;

// Reads the index file of the palette's division and kind (mode 0 "<kind>.spi", 1 "<kind>.fle")
// into fields, a flat list of all fields in file order. With three fields or more, path becomes
// "<parts><route folder>\<division>\<kind>\<field 1>\<field 2>\<field 2>.csv"; with fewer it is
// left as it was. 0 (also for a missing file, or a palette division or kind that would lead out
// of the library: holding "\", "/", ":" or ".."); -1 no palette or no palette window; -2 another
// mode (nothing read).
int DuctCore_GetSizeTablePath(int mode, CDuctView* palette, std::wstring& path,
                              host::StringList& fields);

// Selects the entry an index file names: which 1 field 1 in the type combo 430 (then the
// palette refills its materials), which 2 field 2 in the material combo 435 (then it refills
// what depends on the material); any other value selects nothing. 0; -1 without a palette or
// its window, with an empty path or fewer than three fields.
int DuctCore_SelectIndexedCombos(int which, CDuctView* palette, const std::wstring& path,
                                 const host::StringList& fields);

// items = the texts of combo id of window; their number, 0 without the window or the combo.
int DuctCore_ReadComboItems(int id, host::WindowHandle window, host::StringList& items);

// Empties work, then selects in combo id of window the first item beginning with text (caseless),
// searched from after item 0 round to it, and returns that index (-1, no match, clears the
// selection). -2 no such combo; -3 an empty combo; 0 without the window.
int DuctCore_SelectComboItem(int id, host::WindowHandle window, const std::wstring& text,
                             host::StringList& work);

namespace tarvo::duct {

// The standard-parts folder of the main settings file; empty when unset.
std::wstring StandardPartsFolder();

// Every field of every row of the "|" table at path, in file order; empty when the file is
// missing or holds no data.
host::StringList ReadFlatTable(const std::wstring& path);

// The field after the first field equal to name (caseless); nullptr when there is none or it is
// the last field.
const std::wstring* FieldAfter(const host::StringList& fields, const std::wstring& name);

}  // namespace tarvo::duct
