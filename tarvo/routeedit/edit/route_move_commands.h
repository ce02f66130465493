// The route-move commands: KX_REJOB1 drags a route part (or runs the individual edit the
// route-edit dialog chose), KX_REJOB6 drags a duct's end flange and KX_ROOT_MOVEKIKISETTLE drags
// a piece's connection to its equipment. Each sets the route-edit switches around one run of the
// edit's entry and clears them on every way out. Main thread only.
#pragma once

namespace tarvo::routeedit {

// KX_REJOB1: the edited parts emptied before and after, the handling of appended program blocks
// off while the edit runs, the edit marked active; the dialog's choice is back to the route move
// afterwards.
void RunRouteMoveCommand();
// KX_REJOB6: refused in a section drawing ("断面では使用できません。").
void RunFlangeMoveCommand();
// KX_ROOT_MOVEKIKISETTLE.
void RunSettleMoveCommand();

}  // namespace tarvo::routeedit
