// Whether the controls of a window show their texts whole: each text (a list's every item) measured
// with the control's font against the room the control's painting leaves it, and each control
// inside the client area of its top-level window, clear of the caption and the border.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace host {

struct ControlFitProblem {
    int controlId = 0;
    std::wstring text{};  // the text that does not fit; empty when the control is out of place
    std::wstring why{};   // for a failure message: "text 34 px in 28 px", "under the caption"
};

// The pixels a control leaves for one line of its text: its client rectangle less the borders,
// a check box's box, a combo box's drop button.
HOST_API RectPx ControlTextRoom(WindowHandle control);

// The problems of every visible child of window (not of their own children), in child order; a
// child that starts past the bottom or right edge of the window's client area or its top-level
// window's (a folded row) is not shown, and not checked.
HOST_API std::vector<ControlFitProblem> FindControlFitProblems(WindowHandle window);

}  // namespace host
