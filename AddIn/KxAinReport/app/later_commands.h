// Stand-ins for the commands whose bodies come with the later work on the take-off add-in. Each
// prints one note naming what it stands for and its owner (StandInNote) and changes nothing.
#pragma once

#include <string>
#include <vector>

namespace kxreport {

// Ends KX_AIN_REPORT_REPORT after its run has filled the tree: owner, the take-off list and its
// palette.
void TakeOffListStandIn();

// The note a stand-in prints for the command (global name); empty for a command that has its
// own body.
std::wstring StandInNote(const std::wstring& globalName);

// One line per stand-in for the suite's listing: kind, command, where, owner, "absent", "-",
// tab-separated.
std::vector<std::string> StandInLines();

}  // namespace kxreport
