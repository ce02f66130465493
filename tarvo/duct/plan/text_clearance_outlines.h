// Closed outlines around the size texts written inside a hatched duct piece: the hatch takes them
// as islands so that the texts stay free of it. Main thread only (the text-box variant switch of
// the route drag is engine state).
#pragma once

#include "host/geom/fwd.h"

#include <array>

struct KXGroup;

// The geometric extents of one text: lower-left and upper-right corner, in the text's own
// unturned frame as the host reports them.
using TextExtentsCorners = std::array<host::Point3d, 2>;

// For each of the three texts whose use flag is set, the closed outline of its extents (five
// points, straight segments, no margin) moved and turned onto the text by its horizontal and
// vertical alignment modes, alignment point and rotation (degrees) as DuctCore_AlignTextBox does,
// made a shape group and stored in that text's output. The caller owns each group made and frees
// it with KXFreeGroupAll; an output whose flag is clear is left as it was.
void DuctCore_MakeTextClearBoxes(int use1, int use2, int use3, const TextExtentsCorners& extents1,
                                 const TextExtentsCorners& extents2,
                                 const TextExtentsCorners& extents3, int horizontal1,
                                 int horizontal2, int horizontal3, int vertical1, int vertical2,
                                 int vertical3, const host::Point3d& position1,
                                 const host::Point3d& position2, const host::Point3d& position3,
                                 double angle1Deg, double angle2Deg, double angle3Deg,
                                 KXGroup** group1, KXGroup** group2, KXGroup** group3);
