// The pipe category of the NF export from collection to files: the pipe blocks of the drawing
// collected into elements, the elements converted into lines, and one file per line written.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

class CKXNFDlg;
class CNfPipe;

namespace kxrvmnf {

class NfLineTable;

// Collects every selected block reference whose KX_LINK kind is 1 into pipes, in handle
// order; a block with damaged records (an attribute that must be a number and is not) is
// reported with its handle and left out, the others go on. The number kept.
int CollectPipeElements(CKXNFDlg& dialog, std::vector<CNfPipe>& pipes);
// The conversion in the collector's order: 0; -6 a system of two runs, -9 a tee of too few
// points, -10 join counts, -14 more lines than the table holds.
int ConvertPipeLines(std::vector<CNfPipe>& pipes, NfLineTable& table, CKXNFDlg& dialog);
// The records of one line: PIPE01 of its first element, then PIPE02 and PIPE03 of each.
host::StringList PipeLineRecords(const std::vector<CNfPipe>& pipes, const std::vector<int>& line);
// Writes one file per line into folder, named prefix "_" line file name ".csv", and appends the
// file names to written: 0, or -1 when a file cannot be written (the export fails).
int WritePipeLineFiles(const std::vector<CNfPipe>& pipes, const NfLineTable& table,
                       const std::wstring& folder, const std::wstring& prefix,
                       host::StringList& written);

}  // namespace kxrvmnf
