// Writing entities of the working drawing as a KXF figure file: the extents record "H" first,
// then style records where the style changes and the geometry records of each entity, in the
// order of the list.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

// Asks for the file with the save dialog (".kxf"; an empty answer means "Temp.kxf" in the
// temporary folder) and writes the records of the entities of ids to it in the ANSI code page,
// lines ending CR LF, through a temporary file that replaces the target only when whole. False
// when the dialog was cancelled or the file could not be written; a failed write says so on the
// command line and leaves an existing file as it was.
bool KxceComn_WriteKxfFile(const host::ObjectIdList& ids);

namespace tarvo::kxf {

// The figure's lines for the entities of ids, without line ends: the "H" record first. Null
// ids and objects that cannot be opened are passed over.
std::vector<std::wstring> FigureLinesOf(const host::ObjectIdList& ids);

// Writes lines (each ended with CR LF) to path in the ANSI code page, through a temporary file
// and a rename; false, with a command-line message naming the file, when that fails.
bool WriteFigureFile(const std::wstring& path, const std::vector<std::wstring>& lines);

}  // namespace tarvo::kxf
