// The steps every fitting block regenerator shares once the calculator has handed back shape
// groups: the block refilled from them, the connection points read back into the arm ends in the
// family's order, and the ends turned into place by the block's rotation. Main thread only.
#pragma once

#include "tarvo/duct/params/fitting_calculator.h"

#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

struct KXGroup;
namespace host {
class BlockRecord;
}  // namespace host

namespace tarvo::duct::plan {

// Refills record (open for write) from groups (the caller's; not freed) and, when the block then
// holds at least ends.size() connection points (those the refill reused, or else all of them in
// record order), writes ends[i] = the point numbered order[i] (from 0); otherwise the ends keep
// what they hold. The refill's result: 0, -1 as
// DuctCore_AppendGroupsToBlock.
int RefillAndReadEnds(host::BlockRecord& record, const KXGroup* groups,
                      std::span<const std::size_t> order, std::span<host::Point3d* const> ends,
                      bool& endsRead);

// Turns each end about centre by angleDeg, counter-clockwise; nothing for an angle of 0.
void TurnEnds(std::span<host::Point3d* const> ends, const host::Point3d& centre, double angleDeg);

// Connection points 1 to 4 in their own order.
inline constexpr std::array<std::size_t, 4> kPointsInOrder{0, 1, 2, 3};

// The arm ends a regenerator reads back, in the order of the connection points, and the centre
// they are turned about.
struct RegenEnds {
    std::span<host::Point3d* const> ends;
    host::Point3d centre;
};

// What a regeneration did: the refill's or the drawer's result, and which of them ran.
struct RegenOutcome {
    int status = 0;
    bool fromGroups = false;
};

// The shape of every regenerator: calculate(geometry) runs the family's calculator; with groups
// the block is refilled, the ends read back in order, rotationDeg = rotation(geometry) and the
// ends turned by it; without groups rotationDeg = 0 and draw() reshapes the block. The groups
// are freed on both paths.
template <typename Calculate, typename Rotation, typename Draw>
RegenOutcome RegenerateBlock(host::BlockRecord& record, const RegenEnds& ends, double& rotationDeg,
                             Calculate&& calculate, Rotation&& rotation, Draw&& draw)
{
    FittingGeometry geometry;
    GeometryGroupsGuard freeGroups(geometry);
    calculate(geometry);
    if (geometry.groups == nullptr) {
        rotationDeg = 0.0;
        return {draw(), false};
    }
    bool endsRead = false;
    const int status =
        RefillAndReadEnds(record, geometry.groups,
                          std::span(kPointsInOrder).first(ends.ends.size()), ends.ends, endsRead);
    rotationDeg = rotation(static_cast<const FittingGeometry&>(geometry));
    if (endsRead)
        TurnEnds(ends.ends, ends.centre, rotationDeg);
    return {status, true};
}

// Sets the block's base point to (0, 0, 0): the families drawn about the block origin start so.
void ResetBlockOrigin(host::BlockRecord& record);

// RegenerateBlock for the families drawn about the block origin: the origin reset first, then
// ends turned about it.
template <typename Calculate, typename Rotation, typename Draw>
void RegenerateAboutOrigin(host::BlockRecord& record, std::span<host::Point3d* const> ends,
                           double& rotationDeg, Calculate&& calculate, Rotation&& rotation,
                           Draw&& draw)
{
    ResetBlockOrigin(record);
    (void)RegenerateBlock(record, {ends, host::Point3d()}, rotationDeg,
                          std::forward<Calculate>(calculate), std::forward<Rotation>(rotation),
                          std::forward<Draw>(draw));
}

}  // namespace tarvo::duct::plan
