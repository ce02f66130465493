// The add-in's stand-ins with their owners, one "kind, name, where, owner, absent, -" line each,
// for the job's stand-in listing (export KxStandInListing).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kxcal {

// What a command stand-in says when it is run: "\n<name> is not available yet."
void SayNotAvailable(std::wstring_view name);

std::vector<std::string> StandInLines();

}  // namespace kxcal
