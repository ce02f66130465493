// Height entry by mouse during a 3D route drag: while the companion's edit-box flag is 1 the
// cursor's height is snapped to the drag's length step from the palette's height, shown in the
// readout and in the height edit box at the cursor, and written into the palette's height when
// the mode ends. Main thread only, inside a followed drag.
#pragma once

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

// z snapped to whole steps from base: a half step or more goes to the next step away from
// base. step 0 leaves z as it is.
double SnapHeight(double base, double z, double step);

// The height part of a sample of a route command.
void SampleHeight(CKxDrag3D& companion, dragdata& data);

// Instead of the height sample after a start on a route symbol: the picked 3D block's source
// gives the height (its middle, or the cursor's in a side view) into the palette's height. A
// palette that keeps a riser style also gets the style of the riser's end away from the one
// part joined to it, and the height of that end; with no part or several joined, the middle.
void HeightFromPickedPart(CKxDrag3D& companion, dragdata& data);

// Writes number into the palette's height as the number-text rule gives it (REALACCURACY) and
// hands back the number read from that text; false when the palette has no height.
bool SetPaletteHeight(CKxDrag3D& companion, double& number);

}  // namespace kxdrag3d
