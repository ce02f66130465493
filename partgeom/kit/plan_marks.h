// Plan figures that several parametric part builders share: the box footprint with its sides,
// outline and point sets, a visible polyline, the arrow marks drawn at footprint corners and the
// spans of equal modules in a row with fixed gaps. Each appends to a sketch in the order the
// builders list their elements.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <initializer_list>
#include <span>

namespace partgeom::kit {

class Sketch;

// The corners C0 (-W/2, -D/2), C1, C2, C3 anticlockwise and C4 = C0 again.
std::array<host::Point2d, 5> BoxCorners(double width, double depth);
// Four "CONTINUOUS" lines C0-C1, C1-C2, C2-C3, C3-C4.
void AddBoxSides(Sketch& sketch, double width, double depth);
// The hidden-line outline C0, C1, C2, C3, C4.
void AddBoxOutline(Sketch& sketch, double width, double depth);
// The five box connection points: the centre, then the middles of the +X, +Y, -X and -Y sides.
void AddBoxConnectPoints(Sketch& sketch, double width, double depth);
// The centred variants' points: one connection point at the centre, then eight snap points (the
// four side middles from -Y anticlockwise, then the corners (-W/2, D/2), C0, C1, C2).
void AddCentredBoxPoints(Sketch& sketch, double width, double depth);
// A visible polyline through the points; linetype empty for none.
void AddPolyline(Sketch& sketch, std::initializer_list<host::Point2d> points,
                 const wchar_t* linetype);

// The arrow marks at footprint corners, running out at 45 degrees from the footprint: outward
// (shaft, head at the far end, two tail lines) or inward with an S-shaped wave over the far part.
enum class CornerArrow { Outward, InwardWave };
// Marks at the given corners (indices 0 to 3 of BoxCorners) of the W x D footprint, in the order
// given; the shaft starts 2 x baseLength from the corner, its lengths scale by symbolFactor.
void AddCornerArrows(Sketch& sketch, double width, double depth, std::span<const int> corners,
                     CornerArrow kind, double baseLength, double symbolFactor);

// The span of module index of count modules of size each, with a gap between neighbours, the
// whole row centred on 0.
struct ModuleSpan {
    double from = 0.0;
    double to = 0.0;
};
ModuleSpan ModuleSpanAt(int index, int count, double size, double gap);

}  // namespace partgeom::kit
