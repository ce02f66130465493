// The bodies of KXToolAddIn's commands that are whole in themselves: the hand-over to the main
// plug-in's attribute edit and the pick-add switch around an injected pick.
#pragma once

namespace kxtool {

// TOOL_ATTR_EDIT: queues the main plug-in's KX_ATTR_EDIT (no cancel first, no activation).
void AttrEdit_Command();
// TI_START: PICKADD on, so that an injected pick adds to the running selection.
void PickAddOn_Command();
// TI_END: PICKADD off again.
void PickAddOff_Command();

}  // namespace kxtool
