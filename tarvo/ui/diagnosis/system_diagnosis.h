// The system diagnosis: checks an installation for the faults that most often stop the parts
// library from working (settings keys missing from the main settings file, part folders without
// their CSV table or with a misnamed one, part drawings without a view number or without their
// table), writes one line per fault to "setup.log" in the system folder and shows them in the
// dialog CMedical. Nothing is shown or written when nothing is found. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Every check in order: the fault lines, empty when the installation is sound.
std::vector<std::wstring> CollectSystemFaults();
// Runs every check, writes the log and shows the dialog when there are faults; the number of
// faults. A log that cannot be written is said on the command line; the dialog still shows.
std::size_t RunSystemDiagnosis();

// Adds the faults of folder and its subfolders: a CSV named unlike its folder, a folder with
// neither a CSV nor a subfolder, and the bare "no CSV" line for a folder that cannot be listed.
void CheckCsvFolders(const std::wstring& folder, std::vector<std::wstring>& faults);
// Adds the faults of the part drawings below folder: a drawing name without view number, and a
// drawing whose part has no CSV beside it. Names of two characters or fewer are passed over.
void CheckDxfFiles(const std::wstring& folder, std::vector<std::wstring>& faults);
// The CSV of a part drawing: "<folder>\<part>.csv", the part being the name up to its last "-",
// or up to its last "." when it has none.
std::wstring CsvPathOfDxf(const std::wstring& dxfPath);
// Writes "setup.log" anew in the system folder, one fault a line in the system's multibyte code
// page. False when the settings name no system folder or the file cannot be written.
bool WriteSetupLog(const std::vector<std::wstring>& faults);
// "<system folder>\setup.log"; empty when the settings name no system folder.
std::wstring SetupLogPath();
