// The file output of the take-off dialog: the writer run with the choices of the file-output
// dialog and the take-off dialog, its code tables loaded, and its message shown.
#pragma once

#include "AddIn/KxAinReport/output/report_writer.h"

#include <string>
#include <vector>

namespace kxreport {

// The writer's settings from the work record (and the main settings file's system folder).
ReportSettings CurrentReportSettings();

// Appends the code lines of the item's entity (in the current drawing or its external drawing)
// and the lines of its keys without a code row; nothing when the entity is not found.
void ItemCodeLines(const TakeOffItem& item, std::vector<std::wstring>& lines,
                   std::vector<std::wstring>& errors);

// Writes the files of the current take-off to the work record's output path, shows the
// completion or error box and frees the take-off tree after a run that reached its end.
ReportResult WriteReportFiles();

}  // namespace kxreport
