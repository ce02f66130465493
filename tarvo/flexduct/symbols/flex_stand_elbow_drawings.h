// The hand-drawn plan contents of the flexible-duct stand, elbow ("RBL") and vertical elbow
// ("RBSLD"/"RBSLU") symbol blocks, drawn about the origin of the definition being built with
// their connection points. rect 1 draws the rectangular form, any other value the round one;
// angles in degrees; connection points in block coordinates. Each returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The stand at the part's size: the circle of half the engine's stand diameter text, or the
// rectangle of the height text along x by the width text along y (a text that is no number
// counts 0); red on the stand layer, and while the section generation asks for copies the same
// outline ByBlock. Both connection points are the origin.
int KDuctCore_DrawStandSymbolOfPart(host::BlockRecord& block, int rect, host::Point3d& c1,
                                    host::Point3d& c2);

// The stand at symbol size: the square of side 200 turned by angleDeg, or the circle of radius
// 80 (unturned); red on the stand layer. Both connection points are the origin.
int KDuctCore_DrawStandSymbol(host::BlockRecord& block, int rect, double angleDeg,
                              host::Point3d& c1, host::Point3d& c2);

// The elbow with legs d1 and d2 from the corner at the origin: the bend arc between the points
// where the engine's bend radius touches the legs, the two duct edges 50 to either side and
// their closing lines hidden, whisker marks with whisker; c1, c2 the tangent points. forked is
// not read.
int KDuctCore_DrawElbowSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                              double d1, double d2, host::Point3d& c1, host::Point3d& c2);

// The vertical elbow: the square or circle mark at the origin (closed going down, open towards
// the leg going up) and the leg along directionDeg; c1 the origin, c2 the leg's end. forked is
// not read.
int KDuctCore_DrawVerticalElbowSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                      int down, double directionDeg, host::Point3d& c1,
                                      host::Point3d& c2);
