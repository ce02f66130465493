// Handing the keyboard back to the drawing from one of the add-in's modeless dialogs, before a
// pick or a command of its own runs there.
#pragma once

namespace kxreport {

// Activates the first drawing window; nothing when no drawing is open.
void ActivateDrawingWindow();

}  // namespace kxreport
