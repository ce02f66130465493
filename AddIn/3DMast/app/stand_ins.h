// The tower plug-in's stand-ins, one tab-separated line each, for the job's listing.
#pragma once

#include <string>
#include <vector>

namespace mast {

std::vector<std::string> MastStandInLines();

}  // namespace mast
