// One hoop of the ladder's safety cage: a flat bar bent into a U that leaves the two rails, runs
// straight back and swings round behind the climber, as one solid in the tower block.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class BlockRecord;
}

// The hoop's plan: its centre C and centre-line radius R, where the legs' inner and outer faces
// meet the arcs (left side; the right mirrors it), the arcs' start angles in degrees (each ends
// at 180 less its start) and the closed counter-clockwise outline, its last point its first.
struct CageHoopShape {
    host::Point3d center;
    double radius = 0;
    host::Point3d innerLeft;  // Li
    host::Point3d outerLeft;  // Lo
    double innerStartDeg = 0;
    double outerStartDeg = 0;
    std::vector<host::Point3d> outline;
};

CageHoopShape Steel3D_CageHoopShape(const host::Point3d& base, double ladderWidth, double barWidth,
                                    double legLength, double clearance);

// The hoop of the ladder whose middle on the rail line is base (its z not used), the rails at
// base.x -/+ ladderWidth / 2, the cage on the -y side: the bar barWidth wide in plan, legs
// legLength long behind the rail line, its centre line clearance outside the rails' circle of
// radius ladderWidth / 2, from elevation up by thickness, in the colour index, appended to owner
// (or model space without one). Appends eight reference points (z 0) in every case: outermost
// left, back and right, the centre, left leg end, left rail, right rail, right leg end. The
// solid's id; null when none was made (thickness below 0.5, a failed region or extrusion).
host::ObjectId Steel3D_MakeCageHoop(const host::Point3d& base, double elevation, double ladderWidth,
                                    double barWidth, double legLength, double clearance,
                                    double thickness, int colorIndex, host::BlockRecord* owner,
                                    std::vector<host::Point3d>& references);
