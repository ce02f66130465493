// kx_PidOut: asks for a CSV file, proposing one named after the saved drawing, and writes the P&ID
// attributes of the drawing into it.
#pragma once

#include <string>

namespace kxpid {

// The current drawing's file with ".csv" for its extension ("C:\P\plan.dwg" gives
// "C:\P\plan.csv"); empty without a current drawing or for one never saved.
std::wstring ProposedCsvName();

void PidOut_Command();

}  // namespace kxpid
