/*
 * Command bodies of one call each, whose result is dropped: one queues another command, two set
 * the PICKADD system variable.
 */
#include "AddIn/KXToolAddIn/app/tool_commands.h"

#include "hostutil/commands.h"

#include "host/editor/sysvars.h"

namespace kxtool {

void AttrEdit_Command()
{
    (void)ApiComn_sendCommand(L"KX_ATTR_EDIT", false, false, true);
}

void PickAddOn_Command()
{
    (void)host::SetVarInt(L"PICKADD", 1);
}

void PickAddOff_Command()
{
    (void)host::SetVarInt(L"PICKADD", 0);
}

}  // namespace kxtool
