// The pieces an import groups into routes, and the three neighbour queries its walk asks: which
// pieces touch a point, which straight piece a fitting stands on, which fittings stand on a
// straight piece. Results are indexes into the piece list, appended to the caller's array.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace kxceq {

// Element kinds the walk tells apart (from the KX_ELEMENT name of a piece's block).
inline constexpr int kStraightElement = 1;      // "RT": a route segment
inline constexpr int kBranchFitting = 7;        // "RBTH": stands on a straight duct
inline constexpr int kRoundBranchFitting = 8;   // "RBTD": stands on a straight piece

struct RoutePieceRecord {
    host::ObjectId id;
    int linkKind = 0;     // field 0 of KX_LINK: 0 equipment, 1 pipe, 2 duct, ... 6
    int elementKind = 0;  // see above; equipment 0
    host::Point3d origin;                   // insertion point, read for kinds 7 and 8
    std::vector<host::Point3d> points;      // connection points, duplicates removed
    host::ObjectIdList groups;              // the route groups of the import it joined
};
using RoutePieceList = std::vector<RoutePieceRecord>;
using PieceIndexList = std::vector<unsigned>;

inline bool IsStandingFitting(const RoutePieceRecord& piece)
{
    return piece.elementKind == kBranchFitting || piece.elementKind == kRoundBranchFitting;
}

// Whether a search at point for kind finds piece: not leaveOut, of link kind 0 or kind, one of
// its points within 0.1 of point.
bool PieceFoundAtPoint(const RoutePieceRecord& piece, const host::Point3d& point,
                       host::ObjectId leaveOut, int kind);

// Empties found, then appends each piece (array order) other than leaveOut whose link kind is 0
// or kind and one of whose points lies within 0.1 of point (once). The number found.
std::size_t FindPiecesAtPoint(const RoutePieceList& pieces, const host::Point3d& point,
                              host::ObjectId leaveOut, int kind, PieceIndexList& found);

// Whether the piece is a straight piece, or a fitting that can stand on one.
inline bool IsStraightPiece(const RoutePieceRecord& piece)
{
    return piece.elementKind == kStraightElement;
}
inline bool CanStandOnStraight(const RoutePieceRecord& piece)
{
    return (piece.linkKind == 2 && piece.elementKind == kBranchFitting) ||
           piece.elementKind == kRoundBranchFitting;
}

// Appends the first straight piece of the link kind on whose ends 1 and 2 the standing piece's
// origin lies in plan. The number of entries of found afterwards. With among (indexes in array
// order, holding every straight piece) only those are looked at.
std::size_t FindStraightUnder(const RoutePieceList& pieces, std::size_t standing, int kind,
                              PieceIndexList& found, const PieceIndexList* among = nullptr);

// Appends every duct branch fitting (link kind 2, kind 7) and every round branch fitting (kind 8)
// whose origin lies on the straight piece's ends 1 and 2 in plan, in array order. The number of
// entries of found afterwards. With among (indexes in array order, holding every piece that can
// stand) only those are looked at.
std::size_t FindStandingPieces(const RoutePieceList& pieces, std::size_t straight,
                               PieceIndexList& found, const PieceIndexList* among = nullptr);

// The same queries under the names the route grouping uses.
inline std::size_t FindSegmentUnderFitting(const RoutePieceList& pieces, std::size_t standing,
                                           int kind, PieceIndexList& found,
                                           const PieceIndexList* straights = nullptr)
{
    return FindStraightUnder(pieces, standing, kind, found, straights);
}
inline std::size_t FindFittingsOnSegment(const RoutePieceList& pieces, std::size_t straight,
                                         PieceIndexList& found,
                                         const PieceIndexList* standing = nullptr)
{
    return FindStandingPieces(pieces, straight, found, standing);
}

}  // namespace kxceq
