// The output list: a copy of the project's cable list, written into the facility folder, with
// each measured length put into its data line (into the DIST column, or in place of a trailing
// length, or appended). The file is replaced atomically, so a failure keeps the old one whole,
// and the source may be the output file itself.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include <string>
#include <vector>

namespace cableinfo {

// The lines of the output for the source lines (without line ends): data lines (not blank, line
// number from 1 not below startRow, no comment) paired with rows in order; a row's length goes
// into column distColumn (1 or more, when the line reaches it) or at the end of the line.
std::vector<std::wstring> OutputLines(const std::vector<std::wstring>& source,
                                      const std::vector<CableRow>& rows, int startRow,
                                      int distColumn);

// What WriteOutputList did: 0 written, else the number of the message it showed (138 no
// facility folder, 137 source unreadable, 139 output not written or its name not a plain file
// name).
int WriteOutputList(const std::wstring& rootFolder, const std::wstring& outputName,
                    const CableProject& project);

}  // namespace cableinfo
