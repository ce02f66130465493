// Hands the input to the current drawing's window, as the palette and the automatic
// dimensioning do before the drawing is asked for anything.
#pragma once

namespace kxisopipe {

// Posts the current document's view an activation message; nothing without a document or view.
void ActivateDrawing();

}  // namespace kxisopipe
