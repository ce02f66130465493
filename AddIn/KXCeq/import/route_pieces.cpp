// The neighbour queries of the route grouping after an import.
#include "AddIn/KXCeq/import/route_pieces.h"

#include "AddIn/KXCeq/records/import_geometry.h"

#include <algorithm>
#include <cmath>

namespace kxceq {
namespace {

// The limit is inclusive and is applied to each axis separately.
constexpr double kSharedPointTolerance = 0.1;

// The match region is a cube, not a sphere: points 0.09 apart in x, y and z match although their
// distance is about 0.156.
bool WithinSharedTolerance(const host::Point3d& a, const host::Point3d& b)
{
    return std::fabs(a.x - b.x) <= kSharedPointTolerance &&
           std::fabs(a.y - b.y) <= kSharedPointTolerance &&
           std::fabs(a.z - b.z) <= kSharedPointTolerance;
}

// Whether point lies on the straight piece's ends 1 and 2 in plan; a piece with fewer has none.
bool OnStraightPiece(const host::Point3d& point, const RoutePieceRecord& straight)
{
    // This must come before the reads of points[0] and points[1], which need two entries.
    if (straight.points.size() < 2)
        return false;
    const host::Point3d& start = straight.points[0];
    const host::Point3d& end = straight.points[1];
    // Only x and y are passed on, so a point at a different height than the straight piece still
    // counts as on it.
    return PointOnSegmentPlan({point.x, point.y}, {start.x, start.y}, {end.x, end.y});
}

// Calls go(i) for each candidate in array order (the whole array without among) until it
// answers false.
template <typename Go>
void ForEachCandidate(const RoutePieceList& pieces, const PieceIndexList* among, Go go)
{
    // Null and empty differ here: null scans every piece, an empty list scans none.
    if (among == nullptr) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (!go(i))
                return;
        return;
    }
    for (unsigned i : *among)
        if (!go(i))
            return;
}

}  // namespace

bool PieceFoundAtPoint(const RoutePieceRecord& piece, const host::Point3d& point,
                       host::ObjectId leaveOut, int kind)
{
    // Link kind 0 passes for whatever kind is searched, so a search for kind 2 takes pieces of
    // kinds 0 and 2 and skips kind 1.
    if (piece.id == leaveOut || (piece.linkKind != 0 && piece.linkKind != kind))
        return false;
    return std::any_of(piece.points.begin(), piece.points.end(),
                       [&](const host::Point3d& at) { return WithinSharedTolerance(at, point); });
}

std::size_t FindPiecesAtPoint(const RoutePieceList& pieces, const host::Point3d& point,
                              host::ObjectId leaveOut, int kind, PieceIndexList& found)
{
    // Only this query empties found; the two below append to what the caller left in it.
    found.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (PieceFoundAtPoint(pieces[i], point, leaveOut, kind))
            found.push_back(static_cast<unsigned>(i));
    return found.size();
}

std::size_t FindStraightUnder(const RoutePieceList& pieces, std::size_t standing, int kind,
                              PieceIndexList& found, const PieceIndexList* among)
{
    // An index past the end adds nothing, and the count returned is then the old size of found.
    if (standing >= pieces.size())
        return found.size();
    ForEachCandidate(pieces, among, [&](std::size_t i) {
        const RoutePieceRecord& piece = pieces[i];
        if (IsStraightPiece(piece) && piece.linkKind == kind &&
            OnStraightPiece(pieces[standing].origin, piece)) {
            found.push_back(static_cast<unsigned>(i));
            // Answering false ends the scan, so at most one piece is added even where several
            // straight pieces run under the origin.
            return false;
        }
        return true;
    });
    return found.size();
}

std::size_t FindStandingPieces(const RoutePieceList& pieces, std::size_t straight,
                               PieceIndexList& found, const PieceIndexList* among)
{
    if (straight >= pieces.size())
        return found.size();
    ForEachCandidate(pieces, among, [&](std::size_t i) {
        const RoutePieceRecord& piece = pieces[i];
        // Here the candidate supplies the origin and the fixed piece the segment, the reverse of
        // FindStraightUnder. The fixed piece's element kind is not tested, so the caller must pass
        // a straight one.
        if (CanStandOnStraight(piece) && OnStraightPiece(piece.origin, pieces[straight]))
            found.push_back(static_cast<unsigned>(i));
        // The scan goes on after a hit because one straight piece can carry several fittings.
        return true;
    });
    return found.size();
}

}  // namespace kxceq
