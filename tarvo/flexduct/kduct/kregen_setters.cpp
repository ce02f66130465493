// The flexible-duct setters over the plan symbols' arc and line routines.
#include "tarvo/flexduct/kduct/kregen_setters.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/duct/plan/arm_arc_lines.h"
#include "tarvo/duct/plan/straight_stretch.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

// The entity setters are thin entry points that forward to the shared plan routines and return a
// constant 0, so that result never signals a failure. The bend is first worked out as plain
// geometry and then written into the arc. The two polar setters differ only in where the length
// comes from, and the line mover takes both ends as given. The arm length is asked for on each
// call, so a changed symbol length counts from the next call.
tarvo::duct::ArmArc KRegenBendArc(double dir1Deg, double dir2Deg, const host::Point3d& end1,
                                  const host::Point3d& end2, const int* side)
{
    return tarvo::duct::JoinArmEndsWithin(tarvo::duct::flex::RegenArmLength(), dir1Deg, dir2Deg,
                                          end1, end2, side);
}

int KDuctCore_SetBendArc(host::Arc& arc, double dir1Deg, double dir2Deg, const host::Point3d& end1,
                         const host::Point3d& end2, const int* side)
{
    // Directions go in as degrees, but the bend carries its angles in radians, and they reach the
    // arc unconverted.
    const tarvo::duct::ArmArc bend = KRegenBendArc(dir1Deg, dir2Deg, end1, end2, side);
    DuctCore_SetArc(arc, bend.centre, bend.radius, bend.startRad, bend.endRad);
    return 0;
}

int KDuctCore_SetLineFromPoint(host::Line& line, double directionDeg, double length,
                               const host::Point3d& start, host::Point3d& out1, host::Point3d& out2)
{
    DuctCore_SetLinePolar(line, directionDeg, length, start, out1, out2);
    return 0;
}

int KDuctCore_SetArmLengthLine(host::Line& line, double directionDeg, const host::Point3d& start,
                               host::Point3d& out1, host::Point3d& out2)
{
    DuctCore_SetLinePolar(line, directionDeg, tarvo::duct::flex::RegenArmLength(), start, out1,
                          out2);
    return 0;
}

int KDuctCore_MoveBlockLine(host::Entity& entity, const host::Point3d& start,
                            const host::Point3d& end)
{
    DuctCore_SetLinePoints(entity, start, end);
    return 0;
}
