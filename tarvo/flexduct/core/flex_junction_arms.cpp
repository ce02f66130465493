// Junction arms of the flexible-duct tee symbol.
#include "tarvo/flexduct/core/flex_junction_arms.h"

#include "hostutil/entities.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_junction_arm_case.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <memory>

// Draws a tee's arms as lines and bend arcs into a block. The junction routine either draws three
// straight arms or asks the engine for a bend case, then combines the arc and line helpers by that
// case. All three share a set of end points, which the case analysis fills, the arcs read and the
// lines overwrite. The symbol length comes from the engine's state, so it must be set before
// anything is drawn.
int KDuctCore_AppendByBlockArc(host::BlockRecord& block, double firstDirDeg, double secondDirDeg,
                               const host::Point3d& first, const host::Point3d& second)
{
    // The engine's own bend search: the duct engine's symbol length may be 0 while a flexible
    // duct is drawn, and its perpendiculars would then never meet.
    host::Point3d centre;
    double radius = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
    if (KDuctCore_GetPerpendicularCorner(firstDirDeg, secondDirDeg, first, second, centre, radius,
                                         startDeg, endDeg) != 0)
        return -1;  // parallel arms: no bend joins them
    tarvo::duct::AppendByBlock(
        block, std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                           ApiComn_ConvToRadian(startDeg),
                                           ApiComn_ConvToRadian(endDeg)));
    return 0;
}

int KDuctCore_AppendByBlockArmLine(host::BlockRecord& block, double angleDeg,
                                   const host::Point3d& start, int /*flag*/, host::Point3d& end1,
                                   host::Point3d& end2)
{
    // The height of start is dropped so that the arm lies flat in the block's plane, and to.z is
    // cleared for the same reason.
    const host::Point3d from(start.x, start.y, 0.0);
    host::Point3d to;
    RootComn_PointRotation2(from, tarvo::duct::flex::KDuctEngine().symbolLength, angleDeg, to);
    to.z = 0.0;
    end1 = to;
    end2 = to;
    tarvo::duct::AppendByBlock(block, std::make_unique<host::Line>(from, to));
    return 0;
}

int KDuctCore_DrawJunctionArms(host::BlockRecord& block, const host::Point3d& centre,
                               host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                               host::Point3d& e1, host::Point3d& e2, host::Point3d& e3,
                               int forked, double d1, double d2, double d3, int armValue)
{
    host::Point3d* c[3] = {&c1, &c2, &c3};
    // The ends are worked on as copies and written back after the switch, whereas c points
    // straight at the caller's points. An arm that is not drawn straight therefore leaves its c
    // point untouched.
    host::Point3d ends[3] = {e1, e2, e3};
    const double d[3] = {d1, d2, d3};
    // Kept aside because KDuctCore_CalcJunctionArmCase rewrites forked; the arm lines are passed
    // the value the caller gave.
    const int callersForked = forked;
    // One straight arm: its far end goes both to the caller's c point and to ends[i].
    const auto arm = [&](int i) {
        (void)KDuctCore_AppendByBlockArmLine(block, d[i], centre, callersForked, *c[i], ends[i]);
    };
    // a and b choose the directions, endA and endB the points. A -1 for parallel arms is ignored:
    // that bend is left out and the rest is still drawn.
    const auto arc = [&](int a, int b, int endA, int endB) {
        (void)KDuctCore_AppendByBlockArc(block, d[a], d[b], ends[endA], ends[endB]);
    };
    if (forked == 0) {
        for (int i = 0; i < 3; ++i)
            arm(i);
    } else {
        // No case when the gap analysis finds none: nothing is drawn.
        int bendCase = 0;
        // This must run before the switch: it supplies the case, the new forked that picks the
        // straight arms, and the ends the arcs start from.
        KDuctCore_CalcJunctionArmCase(centre, d, bendCase, forked, ends, armValue);
        switch (bendCase) {
            case 1:
                // The arc comes before the straight arms in each case, since arm() overwrites the
                // ends the arc reads. With forked 2, case 1 draws the bend between arms 1 and 2,
                // then arms 2 and 3 straight.
                arc(0, 1, 0, 1);
                if (forked == 3)
                    arm(0);
                if (forked == 2)
                    arm(1);
                arm(2);
                break;
            case 2:
                arc(1, 2, 1, 2);
                if (forked == 1)
                    arm(1);
                if (forked == 3)
                    arm(2);
                arm(0);
                break;
            case 3:
                arc(0, 2, 0, 2);
                if (forked == 1)
                    arm(0);
                if (forked == 2)
                    arm(2);
                arm(1);
                break;
            case 4:
                arc(0, 2, 0, 2);
                arc(1, 2, 1, 2);
                break;
            case 5:
                // Both directions are d1 here, so the bend runs between two arms' end points but
                // is built on perpendiculars to one direction.
                arc(0, 0, 1, 0);
                arc(0, 0, 2, 0);
                break;
            case 6:
                arc(0, 1, 0, 1);
                arc(1, 1, 2, 1);
                break;
            default:
                break;
        }
    }
    e1 = ends[0];
    e2 = ends[1];
    e3 = ends[2];
    return 0;
}
