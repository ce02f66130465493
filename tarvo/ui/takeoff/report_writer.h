// The take-off's report file (comma-separated, the system's ANSI code page, CR LF line ends) and
// the dump of the tree into the log.
#pragma once

#include <string>

// Writes the sorted tree as the report: 0; 1 when the file cannot be opened (message 726).
int Report_WriteCsv(const std::wstring& reportPath);
// The tree as trace lines of the log.
void Report_DumpTree();
// The report text of the tree, as Report_WriteCsv writes it (line feeds only).
std::wstring Report_CsvText(const std::wstring& reportPath);
// A field as the report writes it: in double quotes (inner quotes doubled) when it holds a
// comma, a quote or a line break; unchanged otherwise.
std::wstring Report_CsvField(const std::wstring& text);
