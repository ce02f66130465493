// File listings and relative paths of the spec editor: the table definitions of the information
// folder, the route tables of the material folder, the KX element chosen as a part table.
#pragma once

#include "host/base/text.h"

#include <string>
#include <utility>
#include <vector>

// Full paths ("<folder>\<name>") of the entries matching "*.<extension>" ("*" for an empty
// extension), without sub-folders, sorted without regard to case.
void SpecTable_ListFiles(const std::wstring& folder, const std::wstring& extension,
                         host::StringList& paths);
// Sorts by repeated exchange of neighbours, caseless, until a pass exchanges nothing.
void SpecTable_SortNoCase(host::StringList& list);
// The relative path from one folder to another ("sub\x", "..\sib\x", "." parts kept as the
// platform gives them: a path below starts with ".\"); false and empty on different drives.
bool SpecTable_RelativeFolder(const std::wstring& from, const std::wstring& to,
                              std::wstring& path);

namespace kxspec {

// The table pairs of the information folder's .odr files: a name (after the last "\") holding
// "Row" is a row definition, any other a column definition; the n-th of each form table n.
// Empty when there is no file or the two counts differ.
std::vector<std::pair<std::wstring, std::wstring>> PairTableDefinitions(
    const host::StringList& odrFiles);
// The names of the definitions the listed files lack: "ElbowRow.odr" for an "Elbow.odr" without
// its row definition, "Tee.odr" for a "TeeRow.odr" without its column definition; in file order.
host::StringList MissingTableDefinitions(const host::StringList& odrFiles);

}  // namespace kxspec
