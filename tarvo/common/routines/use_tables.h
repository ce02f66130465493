// The route tables of the uses below a folder of the parts library, as the pipe and conduit
// palettes list them: each use folder "<folder>\<use>" holds its route table "<use>.csv", and a
// use folder whose table is gone or is no file lists no use. That is said, naming the table,
// rather than left to a shorter list. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo {

// The full paths of the ".csv" files below folder in the display order of its order file
// (RootComn_KindComboboxDataSetting); each sub-folder without a readable table of its own name
// is said once.
host::StringList ListedUseTables(const std::wstring& folder);
// The same for the wiring kinds, whose folders may hold tables of other names: only a kind folder
// holding no table file at all is said, naming the table of its own name.
host::StringList ListedKindTables(const std::wstring& folder);

}  // namespace tarvo
