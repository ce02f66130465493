// The handrail add-in's stand-ins, one tab-separated line each, for the job's listing.
#pragma once

#include <string>
#include <vector>

namespace rail {

std::vector<std::string> RailStandInLines();

}  // namespace rail
