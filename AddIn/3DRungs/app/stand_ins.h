// The ladder plug-in's stand-ins, one tab-separated line each, for the job's listing, and the
// body KX_3DRUNGS runs after its settings until the ladder dialog is built.
#pragma once

#include <string>
#include <vector>

namespace rungs {

std::vector<std::string> RungsStandInLines();

// The ladder dialog 梯子: one line saying it is not available yet.
void RunLadderDialogStandIn();

}  // namespace rungs
