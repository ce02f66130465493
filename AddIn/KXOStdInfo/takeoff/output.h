// The take-off file of standard drawings: the columns of the output format file, the lines of the
// take-off rows (拾い: one per record and CI-NET code; 集計: merged with summed quantities), the
// proposed file name and the writing in CP932 with CR LF. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/code_tables.h"
#include "AddIn/KXOStdInfo/takeoff/output_choice.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace kxostd {

inline constexpr int kSummaryColumnCount = 16;

// Columns 1 to n-3 of the format's title line and of its attribute-ID line.
struct OutputFormat {
    host::StringList titles;
    host::StringList ids;
};
// 標準図用出力フォーマット.csv of the standard-drawing folder; no columns when it is missing.
OutputFormat ReadOutputFormat(const std::wstring& stdFolder);

// The separator text of a separator kind: ",", "|" or a tab; "" for another kind.
std::wstring SeparatorText(int separator);

// The lines of kinds 0 and 1, each ending with the separator; none for an empty row set and for
// any other kind.
host::StringList BuildTakeoffLines(const std::vector<TakeoffEntry>& entries,
                                   const TakeoffCodeTables& tables, const OutputFormat& format,
                                   const OutputChoice& choice);

// Merges summary input rows in order: rows equal in every column but the last "S304" column (case
// significant) become one, its quantity the "%2.1f" sum; without such a column equal rows become
// one. The merged rows in order of first appearance.
std::vector<host::StringList> MergeSummaryRows(const std::vector<host::StringList>& rows,
                                               const host::StringList& ids);

// The drawing's file name without its last "." and up to three characters after it, unless that
// "." is the first character.
std::wstring ProposedFileName(const std::wstring& drawingFile);

// Replaces the file with the lines, each ended by CR LF, in CP932; false when it cannot be
// written (the old file is then untouched).
bool WriteLines(const std::wstring& path, const host::StringList& lines);

// Builds the lines, asks for the file and writes it: "ファイル出力が終了しました" after a written
// file, an error naming the file when it cannot be written, nothing when there is no line or the
// save is cancelled. True when a file was written.
bool WriteTakeoffFile(const std::vector<TakeoffEntry>& entries, const TakeoffCodeTables& tables,
                      const OutputChoice& choice, host::WindowHandle owner);

}  // namespace kxostd
