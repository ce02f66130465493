// The drop of a route piece onto a lower equipment port with two 45-degree fittings, one
// sequence for the duct and the flexible-duct palettes: each palette's drag supplies the steps.
#pragma once

#include "tarvo/duct/drag/connect45_plan.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// What one palette's drag does at each step of the drop.
class Connect45Steps {
public:
    virtual ~Connect45Steps() = default;
    // The palette's change table read before anything is drawn.
    virtual void ApplyChangeTable() = 0;
    // One leg from-to through the route preview, drag line and commit; direction 2 for the first
    // (upper) leg, 1 for the second; corner is the point the route turns at before from; leaves is
    // the part the leg continues from; levelText, when given, goes to the palette's height.
    virtual void DrawLeg(int direction, const host::Point3d& from, const host::Point3d& corner,
                         const host::Point3d& to, host::ObjectId leaves,
                         const std::wstring* levelText) = 0;
    // The port's height becomes the route's current height between the two legs.
    virtual void SetRouteHeight(int height) = 0;
    // The newest part the legs committed; fallback when they committed none.
    virtual host::ObjectId NewestPart(host::ObjectId fallback) const = 0;
    // The level-change state cleared after the second leg.
    virtual void Finish() = 0;
};

// Draws the planned drop (nothing when it was refused): the change table, the upper leg from the
// plan's U to T turning at segmentStart with portLevelText, the route height, the lower leg from
// T to the port, and the finish.
void DrawConnect45Drop(const Connect45Plan& plan, host::ObjectId piece,
                       const host::Point3d& segmentStart, const host::Point3d& port,
                       const std::wstring& portLevelText, Connect45Steps& steps);

}  // namespace tarvo::duct
