// Small entity queries of the take-off add-in: the shape of a duct piece, an entity's layer and
// drawing properties, the midpoint of two points, and the clearing of the pick-first selection.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxreport {

// 1 rectangular ("KAKU"), 0 round ("MARU"), -1 neither: attribute S016, else S041 when S016 is
// empty; compared without regard to case.
int DuctShapeOf(host::ObjectId part);
// The same rule over the two attribute values.
int DuctShapeFrom(const std::wstring& s016, const std::wstring& s041);

// 0 with the entity's layer name; -1 when it cannot be opened.
int EntityLayerName(host::ObjectId entity, std::wstring& layer);

struct DrawingProperties {
    std::wstring linetype;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    std::wstring layer;
    int colourIndex = 0;
};
// 0 with the entity's properties; -1 when it cannot be opened.
int EntityDrawingProperties(host::ObjectId entity, DrawingProperties& properties);

// The point halfway between a and b, in x, y and z.
host::Point3d Midpoint(const host::Point3d& a, const host::Point3d& b);

// Gives the main frame the focus and empties the current document's pick-first selection.
void ClearPickFirst();

}  // namespace kxreport
