// What a branch drawn from a fitting symbol takes into the duct palette: the size of the arm it
// does not continue, and the side and height of a branch from a reducer with a sideways offset.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
namespace tarvo::duct {
struct DuctPaletteModel;
}

// When the start fitting's two arms (the engine's port sizes 1 and 2) differ in width, height or
// diameter: the arm the cursor runs along or against (direction from position, whole degrees) is
// the one continued, and the other arm's size goes into the palette's W, H and D texts (whole
// numbers, or with the real-precision setting) and into widths, heights and diameters B of the
// fitting size set, and A too unless the palette's own size was chosen during the drag (the size
// change marker raised). Nothing when the cursor runs along neither arm or the arms agree; the
// palette is redisplayed after a change.
void DuctCore_TakeArmSizeIntoPalette(tarvo::duct::DuctPaletteModel* palette,
                                     const host::Point3d& position, const host::Point3d& point1,
                                     const host::Point3d& point2, const host::Point3d& cursor);

// The reducer's sideways offset (item "S2:") is kept as the engine's picked S2. With S2 not 0:
// the side the branch leaves (1 when the cursor lies left of the reducer's run from point1 to
// point2, else 2) and the two candidate base points, the feet of the perpendiculars from the
// cursor onto the reducer's sides (the lines through point1 and point2 along the double-line
// angle). 0, the candidates at position, when S2 is 0.
int DuctCore_GetHopperBranchSide(host::ObjectId reducer, int branchMode, double doubleLineDeg,
                                 const host::Point3d& position, const host::Point3d& point1,
                                 const host::Point3d& point2, const host::Point3d& cursor,
                                 host::Point3d& base1, host::Point3d& base2);

// The side the branch leaves (as DuctCore_GetHopperBranchSide, whatever the offset) and the tee's
// vertical offset, half the height difference of size sets A and B by the palette's height
// reference (DuctCore_GetHeightRefOffset, kept by the engine); the palette is redisplayed.
// Returns the side.
int DuctCore_SetHopperBranchHeight(tarvo::duct::DuctPaletteModel* palette, int branchMode,
                                   double doubleLineDeg, const host::Point3d& position,
                                   const host::Point3d& point1, const host::Point3d& point2,
                                   const host::Point3d& cursor);
