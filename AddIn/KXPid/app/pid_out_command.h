// kx_PidOut: asks for a CSV file, proposing one named after the saved drawing, and writes the P&ID
// attributes of the drawing into it.
#pragma once

#include <string>

namespace kxpid {

// The current drawing's file with ".csv" for its extension ("C:\P\plan.dwg" gives
// "C:\P\plan.csv"); empty without a current drawing or for one never saved.
std::wstring ProposedCsvName();

// Writes the P&ID attributes of the drawing into the file: 0 written, another value not.
int PidWriteAttributeCsv(const std::wstring& path);

void PidOut_Command();

}  // namespace kxpid
