// The stage plug-in's stand-ins, one tab-separated line each, for the job's listing, and the
// body the stage dialog's handrail and stairs buttons run until their flows are built.
#pragma once

#include <string>
#include <vector>

namespace deck {

std::vector<std::string> DeckStandInLines();

// 手摺作図 and 階段作図 of the stage dialog: one line saying the button's flow is not available
// yet; the stage dialog stays open.
void RunStageFlowStandIn(const wchar_t* button);

}  // namespace deck
