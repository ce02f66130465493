// Hover tips: with dynamic tooltips off and the dynamic-display box checked, the message filter
// draws on the drawing view, for the program block under the cursor, its outline, its hover-tip
// text on leaders and, for a route segment, its length as a dimension. A tip is drawn once per
// target; the next repaint of the view takes it away.
#pragma once

#include "AddIn/KXToolAddIn/click/click_target.h"

#include "host/db/ids.h"

#include <string>

namespace kxtool {

// Draws the tip of target unless it is the remembered one (then nothing happens). withRoute
// (Ctrl held) adds the outline of every part of the target's route group in red. True when a tip
// was drawn; false for the same target, an object without hover-tip text or no view.
bool ShowHoverTip(const ClickTarget& target, bool withRoute);

// Repaints the view when a tip is shown and forgets the target.
void EraseHoverTip();

// The remembered target; null when none.
host::ObjectId HoverTarget();

// The text the tip of object shows: its hover-tip text, or for a route segment without its
// connection or length points the sentence that says so; empty when the object has no tip.
std::wstring HoverTipFor(host::ObjectId object);

}  // namespace kxtool
