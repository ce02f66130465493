// The height rework commands of the route-edit menu: the picked route (or the stretch between two
// picked pieces) of pipes or ducts takes a new height, or is raised or lowered by a difference;
// the 45-degree form reaches the new level through 45-degree rises. They decide what changes and
// check it; the height engines rewrite the drawing. Main thread only.
#pragma once

// KX_REJOB2: the picked route to a new height. A pick in a linked section drawing goes on in its
// plan drawing without a second pick.
void RouteEdit_ChangeHeight();
// KX_REJOB4: the same for pipes and round ducts with 45-degree rises; other picks change nothing.
void RouteEdit_ChangeHeight45();

namespace tarvo::routeedit {

// The height handed over: the current height (for a pipe shown with the plus/minus sign, its sign
// turned) plus the typed value with the difference flag, else the typed value alone.
double ReworkNewHeight(double current, double typed, bool difference, bool turnedSign);

}  // namespace tarvo::routeedit
