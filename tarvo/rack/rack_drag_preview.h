// The rack drag's preview: the fitting or piece set for the joint the drag is at, as block
// references in the drag's preview list, each with a text naming its parts table. Main thread
// only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

class CCRackView;
class CDrag;

namespace tarvo::rack {

// The fitting tables' folder of the girder style (1 sub beam, else main beam) under the
// standard-parts folder, with a trailing separator.
std::wstring RackPreviewFolder(int girderStyle);

// Kinds: 0 elbow, 1 and 2 tee, 3 cross, 4 elbow with size change, 5 slope set, 6 rise from a
// stand, 7 level change at an equipment port; any other kind only clears the preview. The
// previous preview's entities and their block definitions go first. The palette gives the
// girder and bend style, the tee toggle, the offset mode and the rise/drop state; kind 4 sets its
// elbow-with-size-change mark. Always 0.
int BuildRackDragPreview(int kind, CDrag& drag, const host::Point3d& p1, const host::Point3d& p2,
                         const host::Point3d& p3, const host::Point3d& p4, const host::Point3d& p5,
                         CCRackView& palette);

inline int RackCore_BuildPreview(int kind, CDrag& drag, const host::Point3d& p1,
                                 const host::Point3d& p2, const host::Point3d& p3,
                                 const host::Point3d& p4, const host::Point3d& p5,
                                 CCRackView& palette)
{
    return BuildRackDragPreview(kind, drag, p1, p2, p3, p4, p5, palette);
}

}  // namespace tarvo::rack
