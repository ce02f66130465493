// The stage plug-in's stand-ins, one tab-separated line each, for the job's listing, and the
// body the stage dialog's stairs button runs until its dialog is built.
#pragma once

#include <string>
#include <vector>

namespace deck {

std::vector<std::string> DeckStandInLines();

// 階段作図 of the stage dialog: one line saying the button's flow is not available yet; the stage
// dialog stays open.
void RunStageFlowStandIn(const wchar_t* button);

}  // namespace deck
