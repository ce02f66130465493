// Girders and columns of the building model as solids of the separate 3D document: the member
// modules the member table names give each member's axis or base and its section; the section
// outline is swept along the girder's axis, or stood up as high as the floor for a column. Each
// solid carries a "_Plane" record naming its member and plan document, which attPlane reads.
//
// Member kinds and the dimensions they use:
//   girder 1 rectangle B, D; girder 2 H section B, D, tw, tf;
//   column 1 or 3 rectangle B, D; 2 or 4 circle R; 5 H section B, D, tw, tf;
//   column 6 channel B, D, w, tf; column 7 two H sections crossed (the first four, then the next
//   four, the second turned 90 degrees further).
// Other types and kinds make nothing. Main thread only.
#pragma once

#include "AddIn/kx3dview/members/member_exports.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kx3d {

class C3dPartContext;

namespace members {

struct MemberPlace {
    double floorHeight = 0.0;
    host::Point3d ground;              // the plan drawing's GL
    host::ObjectId enclosingReference; // the external reference holding the member, if any
};

// Builds the member's solids into the separate 3D document, one set per table row of its name
// whose module is loaded with both exports; a row whose module, export or answers fail makes
// nothing and the next is tried. Nothing without an open 3D document.
void BuildMember(C3dPartContext& context, const MemberPlace& place, host::ObjectId member,
                 const MemberTable& table, int memberType, int memberKind);

}  // namespace members
}  // namespace kx3d
