// The add-in's four menu entries, offered to the main plug-in after the settings were read.
#pragma once

#include "AddIn/kx3dview/app/main_plugin.h"

#include "host/base/modules.h"

#include <vector>

namespace kx3d {

// The four entries in menu order, captions from the string table, icons from iconModule.
std::vector<KXMenuParam> MenuEntries(const host::ModuleHandle& iconModule);
// Hands the entries and the group text (string 164) to KXAddinAddMenu when it is exported and
// frees them after the call; true.
bool OfferMenu(const host::ModuleHandle& iconModule);

}  // namespace kx3d
