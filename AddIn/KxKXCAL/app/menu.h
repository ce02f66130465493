// The six menu entries the add-in offers the main plug-in (KXAddinAddMenu) under the group
// caption "計算".
#pragma once

#include "AddIn/KxKXCAL/app/main_plugin.h"

#include <vector>

namespace kxcal {

// The entries in menu order, captions and icons from the resource module.
std::vector<KXMenuParam> MenuEntries();
// Hands the entries and the group caption to the main plug-in; nothing without its export.
void OfferMenu();

}  // namespace kxcal
