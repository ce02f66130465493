// The window each open drawing is shown in, and the one mapping between drawing points and its
// pixels, so queued points and mouse messages agree: one drawing unit is one pixel, x to the right
// and y downwards from the view's top-left corner (no zoom, no pan, no flip), unless the views'
// pixels follow their zoom (drawing_view.h).
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <string_view>
#include <vector>

namespace host {

class Document;

// The class of document view windows.
inline constexpr std::wstring_view kDrawingViewClass = L"HostDrawingView";

// A new visible view window filling the main frame's view area; null when it cannot be made.
HOST_API WindowHandle CreateDrawingViewWindow();

namespace style {
// A document view shown as an icon (minimised); the other style bits are in host/ui/messages.h.
constexpr unsigned kMinimize = 0x20000000;
}  // namespace style

// The window the document views are children of (the main frame's view area): the MDI client.
HOST_API WindowHandle MdiClientWindow();
// The document view windows in window order (topmost first): the MDI children. Their text is
// the document's title; a minimised one has style::kMinimize.
HOST_API std::vector<WindowHandle> MdiChildWindows();
// Shares the client area among the children that are not minimised, side by side in equal
// columns (MDITILE); how many were placed.
HOST_API int TileMdiChildren();

// A hint drawn straight on the current drawing view, outside the drawing: a filled polygon of
// view pixels in its colour. It stays until the view repaints; a picture of the drawing taken
// meanwhile shows it, as the screen does. A later hint replaces it. Main thread only.
HOST_API void ShowViewHint(const std::vector<PointPx>& polygon, Rgb color);
// The hint shown now as an entity outside the drawing (a filled 2D solid in world coordinates,
// the view's owner); null when none is shown.
HOST_API const Entity* ShownViewHint();

// The screen pixel of point in the view window through its document's mapping (x and y rounded;
// z ignored); one unit a pixel for a window that is no document's view.
HOST_API PointPx DrawingToScreenPixels(WindowHandle view, const Point3d& point);

// The window mouse input at screen goes to: the window under it, except that the drawing area
// (the main frame's view area and any document view) means the current document's view; the
// current document's view when nothing is under it. Null when there is no document either.
HOST_API WindowHandle MouseTargetAt(PointPx screen);

}  // namespace host
