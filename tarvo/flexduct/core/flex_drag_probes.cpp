// Geometric probes of the flexible-duct drag, on the duct engine's small geometry.
#include "tarvo/flexduct/core/flex_drag_probes.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/duct_small_geometry.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"

// Answers the drag callbacks' geometric questions by passing nearly all of them to shared duct or
// root routines and handing their result codes or points back as they come. No state is kept here,
// so the probes may be called in any order. The one probe with steps of its own first finds a
// connection point and then tests that point against the part.
int KDuctCore_CheckNearConnectPoint(host::ObjectId part, const host::Point3d& point)
{
    return DuctCore_IsPortOutsidePart(part, point);
}

int KDuctCore_IsNearConnectPointOutside(host::ObjectId part, const host::Point3d& point)
{
    host::Point3d nearest;
    double distance = 0.0;
    // The in/out check needs the point found here, so a failed search ends with -1 before nearest
    // is used.
    if (RootComn_GetNearConnectPoint(part, point, nearest, distance) != 0)
        return -1;
    return RootComn_GetNearConnectPointInOutCheck(part, nearest, 1);
}

int KDuctCore_DirectionsIntersect(double firstDeg, double secondDeg)
{
    return DuctCore_AreDirectionsParallel(firstDeg, secondDeg);
}

void KDuctCore_FindNearestRayHit(host::Point3d& out, const host::Point3d& reference,
                                 const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& rayOrigin)
{
    out = DuctCore_SnapToAngleStep(reference, start, end, rayOrigin);
}

void KDuctCore_ForwardViewRecord(host::ViewParams& view)
{
    KDuctCore_SetViewRecord(view);
}

void KDuctCore_Nop() {}

void KDuctCore_DiscardIdList(const host::ObjectIdList& ids)
{
    const host::ObjectIdList copy = ids;
    (void)copy;
}
