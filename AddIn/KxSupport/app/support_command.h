// KX_SUPPORT: sets the mode texts and, where the customer has supports, runs the placement loop.
#pragma once

namespace kxsupport {

void Support_Command();

}  // namespace kxsupport
