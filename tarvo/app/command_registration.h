// Registration of the plug-in's commands with the host's command stack, in group TESSAL, with the
// settings read on the way (customer, single window, hidden-line action, ...), the KxConfig.ini
// migrations and the duct palette's defaults.
#pragma once

#include "tarvo/app/command_table.h"

#include <functional>
#include <string>
#include <vector>

class CCmdsContextMenu;

namespace tarvo {

struct PlugInSettings;

// A command the host accepted, as it was registered.
struct RegisteredCommand {
    std::wstring globalName;
    std::wstring localName;
    unsigned flags;  // cmdflag values, the redraw flag included
};

// The commands registered by this load, in order; emptied when the plug-in unloads.
const std::vector<RegisteredCommand>& RegisteredCommands();
// The eight route-drawing local names once the registration filled them; empty before.
const std::vector<std::wstring>& RouteMakeCommands();

// Registers one command in group TESSAL with the flags (plus the redraw flag unless the local name
// is a route-drawing command) and the command context menu, created on the first call. A refused
// registration (a name already taken) goes unnoticed, as the registration ignores each result.
void AddPlugInCommand(const wchar_t* globalName, const wchar_t* localName, unsigned flags,
                      std::function<void()> handler);

// The whole registration: first registrations, the route-drawing list, the table under its
// conditions, the customer settings and commands, the duct palette's defaults, the insulation
// commands, then singleWindow, hideAction, the KxConfig.ini migrations and
// leaveAccessoriesScale. Logs "InitApplication 0..." and "InitApplication 1...".
void RegisterPlugInCommands();

// Whether the condition holds for the current settings (customer already decided for O, O2, NO).
bool ConditionHolds(Condition condition, const PlugInSettings& settings);

// The command context menu every command gets; null before the first registration.
CCmdsContextMenu* CommandContextMenu();

// Removes the group and forgets what was registered; for the unload.
void UnregisterPlugInCommands();

}  // namespace tarvo
