// The window each open drawing is shown in, and the one fixed mapping between drawing points and
// its pixels: one drawing unit is one pixel, x to the right and y downwards from the view's
// top-left corner (no zoom, no pan, no flip), so queued points and mouse messages agree.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <string_view>

namespace host {

class Document;

// The class of document view windows.
inline constexpr std::wstring_view kDrawingViewClass = L"HostDrawingView";

// A new visible view window filling the main frame's view area; null when it cannot be made.
HOST_API WindowHandle CreateDrawingViewWindow();

// The screen pixel of point in the view window (x and y rounded; z ignored).
HOST_API PointPx DrawingToScreenPixels(WindowHandle view, const Point3d& point);

// The window mouse input at screen goes to: the window under it, except that the drawing area
// (the main frame's view area and any document view) means the current document's view; the
// current document's view when nothing is under it. Null when there is no document either.
HOST_API WindowHandle MouseTargetAt(PointPx screen);

}  // namespace host
