// The route group seen as a graph for the searches between parts: its members, the route pieces
// at a part and the equipment at the far end of a piece.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxcomn::route {

class RouteGraph {
public:
    explicit RouteGraph(host::ObjectIdList members) : m_members(std::move(members)) {}

    const host::ObjectIdList& Members() const { return m_members; }

    // The route pieces among `among` that touch the part (pipe kind or none), never the part.
    static host::ObjectIdList PiecesOf(host::ObjectId part, const host::ObjectIdList& among);
    host::ObjectIdList PiecesOf(host::ObjectId part) const { return PiecesOf(part, m_members); }

    // Which of equally far connection points counts as the far end.
    enum class Ties { First, Last };
    // The piece's connection point farthest from `from`; nullopt when it has none.
    static std::optional<host::Point3d> FarEnd(host::ObjectId piece, const host::Point3d& from,
                                               Ties ties);
    // The first equipment part among `among` touching the piece's far end seen from `from`, with
    // the kind filter (0 any); null when there is none.
    static host::ObjectId EquipmentAtFarEnd(host::ObjectId piece, const host::Point3d& from,
                                            Ties ties, const host::ObjectIdList& among, int kind);

    // Direction from the first to the second connection point in whole degrees (0 to 359); 0
    // with fewer than two points.
    static int PieceAngle(host::ObjectId piece);
    // The smaller turn from the reference to the piece's line, either way along it (0 to 90).
    static int Deviation(int referenceDeg, int pieceDeg);

    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id);
    static void AppendOnce(host::ObjectIdList& ids, host::ObjectId id);

private:
    host::ObjectIdList m_members;
};

// The path search: chain and branches as KxComn_SearchRootOidBox gives them for variant 0.
void SearchPath(const RouteGraph& graph, host::ObjectId start, host::ObjectId end,
                host::ObjectIdList& chain, host::ObjectIdList& branches);

}  // namespace kxcomn::route
