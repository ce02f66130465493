// The drawing primitives the library's routines build their views from: lines through a point
// list with a line style, arcs and circles that can go to the hidden-line layer, connection
// points, a turned point, a hatch, two size tables and the elevation of a standing box. Each adds
// its elements to the routine's sketch in call order; the dispatcher appends the sketch to the
// block, each element appended and closed at once, so the sketch order is the block order.
//
// The parametric parts of the main plug-in share the same figures through the kit; where a
// primitive is a kit routine it calls it, and where it differs from one it says how.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace partgeom::kit {
class Sketch;
}

// Line styles of ParaDraw_AddLines.
inline constexpr int kParaDrawStyleHidden = 1;   // "_KX_HIDE", "CONTINUOUS"
inline constexpr int kParaDrawStyleBasis = 2;    // "_KX_基準線", lineweight and linetype ByLayer
inline constexpr int kParaDrawStyleDashDot = 3;  // the entity's own layer, "DASH-DOTX1(01)"
// Any other style: the entity's own layer, "CONTINUOUS".
inline constexpr int kParaDrawStyleVisible = 0;
// Mode of ParaDraw_AddLines that draws separate segments (pairs of points); any other draws a
// chain.
inline constexpr int kParaDrawPairs = 1;

// Lines from point i to point i + step for i = first, first + step, ... while i < last (step 2 in
// pair mode, 1 otherwise), each with the style's layer and linetype. Nothing for first >= last.
// Returns 0. Points past the end of the list are never read: the run stops there.
int ParaDraw_AddLines(partgeom::kit::Sketch& drawing, int mode,
                      const std::vector<host::Point2d>& points, int style, int first, int last);
// The arc of the radius about the centre, counter-clockwise from the direction of start to the
// direction of end, both rounded to a whole degree (359.6 becomes 0), "CONTINUOUS"; hidden 1 puts
// it on the hidden-line layer. The kit's arcs keep their exact angles; this one rounds as the
// dialogs' angles do.
void ParaDraw_AddArc(partgeom::kit::Sketch& drawing, const host::Point2d& centre,
                     const host::Point2d& start, const host::Point2d& end, double radius,
                     int hidden);
// A "CONTINUOUS" circle; hidden 1 puts it on the hidden-line layer.
void ParaDraw_AddCircle(partgeom::kit::Sketch& drawing, const host::Point2d& centre,
                        double radius, int hidden);
// A point entity on "_KX_CONNECT".
void ParaDraw_AddConnectPoint(partgeom::kit::Sketch& drawing, const host::Point2d& at);
// result = the point at distance from base in the direction from base to towards plus
// offsetDeg; the base itself for distance 0.
void ParaDraw_RotatePoint(host::Point2d& result, const host::Point2d& base,
                          const host::Point2d& towards, double offsetDeg, double distance);
// A hatch of one external loop through the vertices (one bulge each): "ANSI31" at the scale, any
// other pattern name drawn as "ANSI31" at five times the scale (the kit's ParamPart_AddHatch).
void ParaDraw_AddHatch(partgeom::kit::Sketch& drawing, const std::vector<host::Point2d>& vertices,
                       const std::vector<double>& bulges, const wchar_t* patternName,
                       double scale);
// result = the step of params[index]: 20, 24, 27, 30, 36 or 38 from 6 up, else 0 (not a number
// included).
void ParaDraw_ParamStep(int index, const double* params, double& result);
// The outside diameter and the second dimension (flange) of a nominal pipe size.
void ParaDraw_PipeSizeDims(double nominalSize, double& outsideDiameter, double& secondDimension);
// The elevation of a box standing on y = 0 in views 3 to 6 with its five connection points: 0;
// 1 with nothing drawn for a height or horizontal size not above 0 or another view.
int ParaDraw_SideBox(int view, double width, double depth, double height,
                     partgeom::kit::Sketch& drawing);
