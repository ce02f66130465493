// The ladder plug-in's stand-ins, one tab-separated line each, for the job's listing, and the
// body a confirmed ladder dialog runs until the placement is built.
#pragma once

#include <string>
#include <vector>

namespace rungs {

std::vector<std::string> RungsStandInLines();

// The placement 梯子配置: one line saying it is not available yet.
void RunLadderPlacementStandIn();

}  // namespace rungs
