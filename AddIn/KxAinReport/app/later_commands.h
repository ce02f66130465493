// The add-in's lines of the suite's stand-in listing: every step of the take-off add-in has its
// body, so it lists none.
#pragma once

#include <string>
#include <vector>

namespace kxreport {

// One line per stand-in for the suite's listing: kind, name, where, owner, "absent", "-",
// tab-separated. Empty: the add-in has no stand-ins.
std::vector<std::string> StandInLines();

}  // namespace kxreport
