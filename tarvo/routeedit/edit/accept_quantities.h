// The quantity (S304) of every route piece of an accepted route edit, measured between the
// fittings at its ends. Main thread only.
#pragma once

namespace tarvo::routeedit {

struct RouteEditModel;

// For each piece record whose piece is a route piece ("RT") of a route group with at least two
// connection points: each of its first two points is replaced by the insertion point of the
// group's fitting or symbol joined there, and the distance between them becomes its S304 (cut to
// a whole number with ROOTEDITSUURYOU45 "OFF", else rounded half up).
void UpdateRouteQuantities(const RouteEditModel& model);

}  // namespace tarvo::routeedit
