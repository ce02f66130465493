// The route - route interference check: the drawing-wide command body, which erases the old
// marks and marks every colliding pair of the selected pieces, and the one-pair check the main
// plug-in runs after it has drawn a pipe or a duct, which adds a mark only where none is.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kxta {

// False when nothing was selected or the selection was cancelled; true when the check ran.
bool CheckRouteRoute();

// The export's work; 1 in every case. Never erases and never asks.
int InterfereRoutePair(host::ObjectId first, host::ObjectId second);

// The export's work after gathering: a mark at each point of a colliding, unlinked, untouching
// pair where no mark lies within 0.5 already.
void MarkRoutePair(const RoutePieceInfo& first, const RoutePieceInfo& second);

// A mark block reference (by its insertion point) or circle (by its centre) closer than 0.5.
bool HasMarkNear(const host::Point3d& point, const host::ObjectIdList& marks);

// The pairs (i < j, in list order) whose plan outlines can meet: only they can collide. The
// pieces are binned on a plan grid of their outline boxes.
std::vector<std::pair<std::size_t, std::size_t>> CandidatePairs(
    const std::vector<RoutePieceInfo>& pieces);

// Every colliding pair of the pieces (linked and touching pairs skipped), its mark points in
// pair order.
std::vector<host::Point3d> RouteRouteMarkPoints(const std::vector<RoutePieceInfo>& pieces);

}  // namespace kxta
