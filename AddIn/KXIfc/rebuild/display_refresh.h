// The screen brought up to date after the rebuild has changed pieces (the route joining calls it
// at its end).
#pragma once

namespace kxifc {

// The current document's pending graphics queued and flushed, then the display updated; nothing
// without a current document.
void RefreshDisplay();

}  // namespace kxifc
