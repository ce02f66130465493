// The stage plug-in's stand-ins, one tab-separated line each, for the job's listing.
#pragma once

#include <string>
#include <vector>

namespace deck {

std::vector<std::string> DeckStandInLines();

}  // namespace deck
