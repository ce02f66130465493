// The file output of the take-off dialog: the writer run with the choices of the file-output
// dialog and the take-off dialog, its code tables loaded, and its message shown.
#pragma once

#include "AddIn/KxAinReport/output/report_writer.h"

namespace kxreport {

// The writer's settings from the work record (and the main settings file's system folder).
ReportSettings CurrentReportSettings();

// Writes the files of the current take-off to the work record's output path, shows the
// completion or error box and frees the take-off tree after a run that reached its end.
ReportResult WriteReportFiles();

}  // namespace kxreport
