// The per-kind index files of the duct parts library (".spi", ".fle") that point to a kind's size
// table (the palette combo entries they name are selected by duct_index_combos.h). Paths are "\"-separated below the
// standard-parts folder (main settings, 環境設定 / 標準部品) and the current route folder. Main
// thread only; nothing is reported to the user.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// Reads the index file of the palette's division and kind (mode 0 "<kind>.spi", 1 "<kind>.fle")
// into fields, a flat list of all fields in file order. With three fields or more, path becomes
// "<parts><route folder>\<division>\<kind>\<field 1>\<field 2>\<field 2>.csv"; with fewer it is
// left as it was. 0 (also for a missing file, or a palette division or kind that would lead out
// of the library: holding "\", "/", ":" or ".."); -1 no palette or no palette window; -2 another
// mode (nothing read).
int DuctCore_GetSizeTablePath(int mode, const tarvo::duct::DuctPaletteModel* palette,
                              std::wstring& path,
                              host::StringList& fields);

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
