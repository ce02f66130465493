// The handrail add-in's stand-ins, one tab-separated line each, for the job's listing.
#pragma once

#include <string>
#include <vector>

namespace rail {

std::vector<std::string> RailStandInLines();
// What the placement drag says until it is built: one line on the command line.
void PrintDragStandIn();

}  // namespace rail
