// The add-in's stand-ins with their owners, one "kind, name, where, owner, absent, -" line each,
// for the job's stand-in listing (export KxStandInListing).
#pragma once

#include <string>
#include <vector>

namespace kxcal {

std::vector<std::string> StandInLines();

}  // namespace kxcal
