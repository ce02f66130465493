// The faceted body of a solid in the modeler-geometry form drawing files carry (the ACIS format
// 3DSOLID entities hold): every face planar (the triangles of one plane that meet along their
// sides, when their outline is one simple cycle, one face; else a face each), every side a
// straight edge shared by its two faces, so any reader of the format sees the solid.
#pragma once

#include <string>
#include <vector>

#include "host/export.h"

namespace host {

struct SolidMesh;

// The binary form (drawing files from AC1027 on keep it in their ACDSDATA section).
HOST_API std::string FacetedBodyBinary(const SolidMesh& mesh);
// The text form, one line per record (files before AC1027 keep it in the entity's 1 and 3
// groups).
HOST_API std::vector<std::string> FacetedBodyText(const SolidMesh& mesh);

}  // namespace host
