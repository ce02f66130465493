// The rebuild of a straight duct piece along new points with new sizes, and the refit of the
// pieces around a regenerated fitting so that their ends meet the fitting's connection points.
// Main thread only (the piece makers read the duct engine state).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

// The part's own marks on the layer in world points, in block order, without the stand-ins the
// connection-point reader gives a route piece short of them; empty when unreadable.
std::vector<host::Point3d> LayerMarksOf(host::ObjectId part, const std::wstring& layer);

// Registers DuctCore_RebuildPiece as the piece rebuild of core (piece_seams.h); at load and after
// the process reset.
void InstallCorePieceRebuild();

// Where a piece that ends at a fitting is rebuilt to meet it: the four points of the rebuild
// (axis start, axis end, length start, length end) keeping the piece's direction, and its old
// length span. Of its first two connection points the one nearer the fitting's insertion point
// (the first of equals) is the near end; the length points are ordered the same way (the second
// is the near one only when strictly nearer), or are the ends without two of them; the near end
// moves to the fitting's connection point nearest the far length point. None for a piece that
// is no block reference or has fewer than two connection points, or a fitting without any.
struct PieceRefitPlan {
    std::vector<host::Point3d> points;
    double spanLength = 0.0;
};
std::optional<PieceRefitPlan> PlanPieceRefit(host::ObjectId piece, host::ObjectId fitting);

}  // namespace tarvo::duct

// Rebuilds the piece: a round piece takes firstSize as S120, a rectangular one firstSize as S121
// and secondSize as S122, height as S401 (null keeps the current value); SELV follows the height
// when elevations are shown. With more than three points the block is rebuilt along the line
// from point 0 to point 1 with points 2 and 3 as its length points. The hidden lines are
// recomputed. "RTM" pieces are rebuilt as route-mark pieces, all others as plain pieces. 0.
int DuctCore_RebuildPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                          const wchar_t* firstSize, const wchar_t* height,
                          const wchar_t* secondSize);
// The two forms of DuctCore_RebuildPiece, whatever the block name.
int DuctCore_RebuildRouteMarkPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                                   const wchar_t* firstSize, const wchar_t* height,
                                   const wchar_t* secondSize);
int DuctCore_RebuildPlainPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                               const wchar_t* firstSize, const wchar_t* height,
                               const wchar_t* secondSize);

// The part's connection point nearest to point (the first of equals) into nearest. 0; -1 when
// the part is no block reference or has no connection points (nearest untouched).
int DuctCore_NearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                 host::Point3d& nearest);

// Refits every piece of the list to the fitting: the piece keeps its direction, its end on the
// fitting's side moves to the fitting's connection point nearest its far length point, its
// length points run from the fitting's insertion point to its far length point (its far
// connection point when it has fewer than two length points), and S304 keeps the old
// centre-to-centre length, rounded. Null ids, pieces that cannot be opened and pieces with fewer
// than two connection points are left as they are; so is every piece when the fitting has no
// connection points.
void DuctCore_RefitAdjoiningPieces(const host::ObjectIdList& pieces, host::ObjectId fitting);

// For each connection point of the part, the first straight piece connected there among list1,
// else among list2, is refitted to the part and recorded for the 3D view.
void DuctCore_RefitPiecesAtPoints(host::ObjectId part, const host::ObjectIdList& list1,
                                  const host::ObjectIdList& list2);
