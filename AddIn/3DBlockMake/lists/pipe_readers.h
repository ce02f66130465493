// The choices of a pipe connection point: its divisions, the usages of a division and the
// materials of a usage, first from the pipe systems of the drawing's project file (sections
// PIPE-001 upward: USED the division, LINEAGE the usage, KIND the material) and, when the project
// declares none, from the piping folders of the standard-parts library.
#pragma once

#include "host/base/text.h"

#include <string>

namespace block3d {

// Empties divisions, then fills them: the project's divisions in first-seen order when PIPE-001
// has one, else the library's division folders. The number of divisions.
int ReadPipeDivisions(const std::wstring& project, host::StringList& divisions);

// Empties usages, then fills them with the project's usages of the division (first-seen order,
// no repeats) or, when it has none, with the names of the library's usage tables of the division.
// False for an empty division, without the standard-parts setting, or when the library lists none.
bool ReadPipeUsages(const std::wstring& project, const std::wstring& division,
                    host::StringList& usages);

// The materials of the usage: the project's (duplicates kept, even none when PIPE-001 has a
// division) or the cells of the library's 材質定義.mtl. 0, materials untouched, for an empty
// division or usage; else the number of materials.
int ReadPipeMaterials(const std::wstring& project, const std::wstring& division,
                      const std::wstring& usage, host::StringList& materials);

}  // namespace block3d
