// Drawing a straight rack piece into the definition of its route-mark reference: the rung pattern
// of the current beam representation along the axis, the two side lines at half the width either
// side, the connection points at the axis ends and the length points at the piece's own extent.
// The definition must hold the skeleton MakeRouteMarkBlock made; its entities are reused so the
// ids survive every redraw. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Entity;
class Line;
}  // namespace host

namespace tarvo::rack {

// A piece being built: the pattern is written with RackCore_WriteGroupToNewBlock, with useLayer
// on layer in colour; the side lines go to layer with useLayer, else to the current layer. 0, or
// -1 with nothing changed when axis is null, reference is no block reference, its definition
// cannot be opened for write or lacks the skeleton (three lines, two connection points, two other
// points).
int RackCore_DrawPieceBlock(const host::Line* axis, const host::Point3d& lengthStart,
                            const host::Point3d& lengthEnd, host::Entity* reference, double width,
                            bool useLayer, const std::wstring& layer, int colour);

// A placed piece redrawn in place: the pattern is written with RackCore_WriteGroupToBlock and the
// section line limit raised, so that in a section drawing the piece keeps its two side lines only
// (and needs only two lines of the skeleton). thirdValue is the pattern's third size (the
// inclination of an own-size rebuild, else 0); height and colour are not drawn.
int RackCore_RedrawPieceBlock(const host::Line* axis, const host::Point3d& lengthStart,
                              const host::Point3d& lengthEnd, host::Entity* reference,
                              double width, double height, bool useLayer,
                              const std::wstring& layer, int colour, double thirdValue);

}  // namespace tarvo::rack
