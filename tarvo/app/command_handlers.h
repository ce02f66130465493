// The handlers of the commands whose behaviour the plug-in's start-up owns, and the line every
// other command of the table prints until its handler is part of the plug-in.
#pragma once

#include "tarvo/standin/stand_ins.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvo {

// The handler a command of the table runs: its own where the plug-in has one, else one that
// prints NotAvailableLine.
std::function<void()> HandlerOf(const wchar_t* globalName);
// Whether the command has a handler of its own in the plug-in.
bool HasOwnHandler(const wchar_t* globalName);
// Appends a stand-in for every registered command without a handler of its own (a StandInSource).
void ListUnavailableCommands(std::vector<StandIn>& into);
// "KX_... is not available yet".
std::wstring NotAvailableLine(const wchar_t* globalName);

// Does nothing: the host calls it to refresh its toolbar.
void UpdateToolbarObjectProperties();
// Ends the input-point monitor when one is active: ORTHOMODE 1, the monitor removed and deleted.
void EndMonitor();
// Runs the pending rebuild of the route selection filter when it is active.
void TrimExtend();
// Runs "LayerInit.scr" of the system folder through the host's SCRIPT command, its path handed
// over as one argument; nothing when the file is missing.
void LayerInit();
// The drawing set-up command: registers the double-click editing and says that it ran.
void MainAwaku();

}  // namespace tarvo
