// The IFC2X3 text the IFC import reads: every placed product that is not part of the spatial
// structure becomes an imported object with its entity name, global id, name, the point its
// placement chain puts it at, and the property sets defined for it, in file order.
#pragma once

#include "host/base/result.h"
#include "host/db/entities/aec_member.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host::commands {

struct IfcImportedObject {
    std::wstring entity;  // "IFCFLOWSEGMENT"
    std::wstring globalId;
    std::wstring name;
    Point3d location;  // the placement chain's offsets added up (rotations are not applied)
    std::vector<AecPropertySet> propertySets;
};

// InvalidInput naming the line when the text is no ISO 10303-21 text or a record is broken.
HOST_API Result<std::vector<IfcImportedObject>> ReadIfcImportObjects(std::string_view text);

}  // namespace host::commands
