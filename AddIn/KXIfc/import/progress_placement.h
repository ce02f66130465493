// Where the import's progress window stands: at the top-left corner of the active drawing view,
// so that it covers as little of the drawing as it can.
#pragma once

namespace kxifc {

class CProgressWnd;

// Moves the window (keeping its size) to the active view's top-left corner; nothing without a
// view.
void MoveToActiveViewCorner(const CProgressWnd& progress);

}  // namespace kxifc
