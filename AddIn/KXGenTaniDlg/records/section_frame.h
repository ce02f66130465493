// The placement frame of a section: its angle and four corners, from the records it carries or,
// without them, from its outline.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

namespace gentani {

// The placement angle in degrees. Corner 1 is the base corner and corner 2 the corner diagonally
// opposite it. By the records present:
//  - KX_GENTANI_AUTOCREATE with an element: its angle, sign 1, the corners of the section's
//    extents turned by that angle (3 along the angle from corner 1, 4 across); the bar's base
//    corner becomes corner 1;
//  - else KX_ILLUMI_PLACEMENTANGLE with an element: its angle, sign 1, corners 1 and 2 from the
//    extents turned by that angle; the bar's base and opposite corners become corners 1 and 2;
//  - else the first four vertices A, B, C, D of the block's first polyline: the angle of A->B plus
//    the reference's rotation, sign 1 when A->D turns at most 180 degrees from A->B, else -1,
//    corner 1 = A, 2 = C, 3 = the end of the longer of AB and AD, 4 = the other; 0 and corners
//    untouched without a block reference or a polyline.
double GetSectionFrame(host::ObjectId sectionId, int& sign, host::Point3d& corner1,
                       host::Point3d& corner2, host::Point3d& corner3, host::Point3d& corner4);

}  // namespace gentani
