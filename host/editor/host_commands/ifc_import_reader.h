// The IFC2X3 text the IFC import reads: every placed product that is not part of the spatial
// structure becomes an imported object with its entity name, global id, name, the system its
// placement chain puts it in (offsets and turns), the box of its body when that is an extruded
// rectangle, and the property sets defined for it, in file order.
#pragma once

#include "host/base/result.h"
#include "host/db/entities/aec_member.h"
#include "host/export.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::commands {

// A body as a box, in the object's own coordinates (those of its placement): a body swept from a
// rectangle, or the bounds of a faceted body swept up from the centre of their bottom. xDim lies
// along xSide (the profile's own x direction, turned as the solid's position turns it), yDim
// across it; the sweep is direction times depth.
struct IfcImportedBox {
    Vector3d centre;
    double xDim = 0;
    double yDim = 0;
    Vector3d sweep;
    Vector3d xSide = Vector3d::kXAxis;
};

struct IfcImportedObject {
    std::wstring entity;  // "IFCFLOWSEGMENT"
    std::wstring globalId;
    std::wstring name;
    Point3d location;    // the origin of placement
    Matrix3d placement;  // object coordinates to the file's: the placement chain, parents first
    std::optional<IfcImportedBox> body;  // the first such body of its representations
    std::vector<AecPropertySet> propertySets;
};

// InvalidInput naming the line when the text is no ISO 10303-21 text or a record is broken.
HOST_API Result<std::vector<IfcImportedObject>> ReadIfcImportObjects(std::string_view text);

}  // namespace host::commands
