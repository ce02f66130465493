// The current document's drawing view as drawing code sees it: its viewport (number, view
// direction, world-to-eye and world-to-pixel matrices), conversion between drawing points and
// the view's pixels, and its canvas for drawing straight on the screen. The view shows one
// drawing unit as one pixel, x to the right and y downwards from its top-left corner (see
// document_view.h), unless its pixels are set to follow its zoom.
#pragma once

#include "host/db/world_draw.h"
#include "host/export.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

namespace host {

class Canvas;
class Document;

// Whether the views' pixels follow their zoom: on, a document's view shows the world window of
// its view (zoomed_view.h) fitted in its window's client area, centred and in proportion, world Y
// upwards, as a screen does, so that what is drawn straight on the view lands where a picture of
// the view shows the drawing; off (the default), one drawing unit is one pixel. Every conversion
// below, the mouse points of queued input and the pick aperture in drawing units follow it.
HOST_API void SetViewPixelsFollowZoom(bool follow);
HOST_API bool ViewPixelsFollowZoom();

// The world-to-pixel matrix of the document's view window as the setting above makes it; the
// identity while the pixels do not follow the zoom, or for a view without window or area.
HOST_API Matrix3d DocumentViewToPixel(Document& doc);

// The current view's viewport: CVPORT, VIEWDIR, WorldToDisplay of the current view, the view's
// world-to-pixel matrix and the drawing units a pixel covers.
HOST_API ViewportInfo CurrentViewport();

// Between drawing points (world) and pixels of the view of viewport number viewport (0: the
// current one; the host has one view per document, so any number names it).
HOST_API PointPx WorldToPixel(int viewport, const Point3d& world);
HOST_API Point3d PixelToWorld(int viewport, PointPx pixel);

// The canvas of the current document's view window, for drawing straight on the screen until
// the next repaint; null without a document or view window.
HOST_API Canvas* DrawingViewCanvas();
// Invalidates the current document's view and repaints it at once (what was drawn straight on
// the screen goes); false without a view.
HOST_API bool RepaintDrawingView();

}  // namespace host
