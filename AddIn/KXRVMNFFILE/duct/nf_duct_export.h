// The duct category of the NF export from collection to files: the duct blocks collected into
// elements, the lines built and finished, and one file per line written.
#pragma once

#include "host/base/text.h"

#include <string>

class CKXNFDlg;
namespace kxrvmnf {
class NfLineTable;

// Collection and the line steps in the export's order: 0; the collector's result; -2 no start
// element; -6 a line number on two lines; -14 more lines or neighbours than the table holds.
int ConvertDuctLines(CKXNFDlg& dialog, NfLineTable& lines);
// One file per line into folder, named prefix "_" line name ".csv"; the names appended to
// written. 0, or -1 when a file cannot be written (the export fails).
int WriteDuctLineFiles(CKXNFDlg& dialog, const NfLineTable& lines, const std::wstring& folder,
                       const std::wstring& prefix, host::StringList& written);
}  // namespace kxrvmnf
