// The IFC2X3 text the IFC import reads: every placed product that is not part of the spatial
// structure becomes an imported object with its entity name, global id, name, the point its
// placement chain puts it at, the box of its body when that is an extruded rectangle, and the
// property sets defined for it, in file order.
#pragma once

#include "host/base/result.h"
#include "host/db/entities/aec_member.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::commands {

// A body as a box: a body swept from a rectangle, or the bounds of a faceted body swept up from
// the centre of their bottom. The centre is taken from the object's placement, the sides along x
// and y, the sweep is direction times depth. Rotations are not applied.
struct IfcImportedBox {
    Vector3d centre;
    double xDim = 0;
    double yDim = 0;
    Vector3d sweep;
};

struct IfcImportedObject {
    std::wstring entity;  // "IFCFLOWSEGMENT"
    std::wstring globalId;
    std::wstring name;
    Point3d location;  // the placement chain's offsets added up (rotations are not applied)
    std::optional<IfcImportedBox> body;  // the first such body of its representations
    std::vector<AecPropertySet> propertySets;
};

// InvalidInput naming the line when the text is no ISO 10303-21 text or a record is broken.
HOST_API Result<std::vector<IfcImportedObject>> ReadIfcImportObjects(std::string_view text);

}  // namespace host::commands
