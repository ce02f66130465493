/*
 * Sets the mode texts first, because the placement loop that follows may read them.
 */
#include "AddIn/KxSupport/app/support_command.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/command/placement_loop.h"

namespace kxsupport {

void Support_Command()
{
    RefreshModeTexts();
    (void)RunSupportCommand();
}

}  // namespace kxsupport
