// The hover tip's pieces drawn straight on a canvas of the drawing view, in pixels: a block's
// outline from its shape group, the extension and dimension lines along a route segment, and the
// tip text with one leader a line. What is drawn goes with the next repaint of the view.
#pragma once

#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

#include <string>

struct KXGroup;

namespace host {
class Canvas;
}

namespace kxtool {

struct HoverColours {
    host::Rgb text;  // lines and text: the complement of the background
    host::Rgb back;
};

// The colours of a tip on a view of background back.
HoverColours HoverColoursOn(host::Rgb back);

// The lines, circles and arcs of the group list in a solid pen of widthPx; a null group draws
// nothing.
void DrawGroupOutline(host::Canvas& canvas, const KXGroup* group, host::Rgb color, int widthPx);

// Where the tip sits and which way its route runs (drawing degrees).
struct TipPlace {
    host::Point3d position;
    double angleDeg = 0.0;
};

// Extension lines from first and second to the offset across the route (depthPx plus 400 dotted
// for length points, plus 250 solid for connection points); for length points also the dimension
// line at depthPx plus 250 with its start dot, its arrowhead and lengthText. Returns the tip's
// place: the points' midpoint and direction.
TipPlace DrawRouteDimension(host::Canvas& canvas, const host::Point3d& first,
                            const host::Point3d& second, double depthPx, bool lengthPoints,
                            const std::wstring& lengthText, const HoverColours& colours);

// The readable direction of first to second: from 90 up to 270 degrees turned by 180.
double ReadableAngleDeg(const host::Point3d& first, const host::Point3d& second);

// The tip text at place: each line of text (split at "\n") on a dotted leader of 40 + 20 i
// pixels and a horizontal line as long as its text, left of the leader or, for a route running
// between 0 and 90 or 180 and 270 degrees, right of it; an 8-pixel dot at the position.
void DrawTipText(host::Canvas& canvas, const TipPlace& place, const std::wstring& text,
                 const HoverColours& colours);

}  // namespace kxtool
