// A tee drawn in its block definition as a single-line symbol for new arm directions, without the
// shape library: arm lines from the centre, arcs joining arms, end ticks across the arm ends and
// the connection points, refitted over the entities the block holds so that it keeps its ids.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The arm geometry of a tee, angles in degrees.
struct TeeArmsRequest {
    int shapeCode = 0;  // 0, 2 or another value: decides how many lines, arcs and ticks
    int whisker = 0;    // not 0: end ticks across the arm ends
    const host::Point3d* base = nullptr;  // the fitting's centre B; null: the origin
    double armDeg[3] = {0.0, 0.0, 0.0};
    int offsetSide = 0;       // 1 or 2: the side the offsets point to; other values: no offsets
    double blockScale = 1.0;  // the reference's X scale; 0 counts as 1
    double offsets[3] = {0.0, 0.0, 0.0};  // sideways, in drawing units (divided by the scale)
    int gapMode = 0;                      // handed to DuctCore_GetArmGapAngles
    // The tee mirror of the fitting rebuild (on for the shape programs whose arms 1 and 2 are
    // drawn mirrored), with its angle: when arm 1 has that angle in whole degrees, the offsets of
    // arms 1 and 2 trade places with their signs turned.
    bool mirror = false;
    double mirrorAngleDeg = 0.0;
    // Not 0: the arm ends lie this far from the base (the flexible-duct engine's symbol length)
    // instead of at the duct symbol length.
    double armLength = 0.0;
    // The flexible-duct engine's whisker ticks: every tick, reused or new, on KXSLENDER_LAYER
    // with colour 0, linetype "ByBlock" and line weight 0.15 mm.
    bool fineTicks = false;
};

// Refits the record (open for write) to the tee. armEnds gets E(1) to E(3), then the end of every
// arm line drawn, which lineEnds gets too. 0; -1 when the record is not open for write (nothing
// changed).
int DuctCore_UpdateTeeBlockArms(host::BlockRecord& record, const TeeArmsRequest& request,
                                host::Point3d (&lineEnds)[3], host::Point3d (&armEnds)[3]);
