// Giving the drawing back the keyboard focus once the running work is done.
#pragma once

namespace tarvo {

// Posts the activation message (active) to the current document's view; nothing without one.
void PostActivateToDocument();

}  // namespace tarvo
