// KX_SUPPORT: sets the mode texts and, where the customer has supports, starts the placement.
#pragma once

namespace kxsupport {

// PIPE_SUPPORT "ON" in the main settings file, or the customer RVM (both compared exactly).
bool SupportsEnabled();
void Support_Command();

}  // namespace kxsupport
