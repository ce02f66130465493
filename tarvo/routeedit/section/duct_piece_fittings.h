// The fittings at the ends of a duct piece as its section piece meets them: which fittings touch
// the piece, at which length point each sits (by height), the plan ends they give the piece and
// the connection points of their section pieces the band's ends move to. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvo::section::duct {

// The candidates of a run with a grid over their connection points, so that the touching-part
// searches of a long run test only the candidates near the part. Near gives them in the list's
// order; its cells are far wider than any connection tolerance, the exact test is the caller's.
class NearCandidates {
public:
    explicit NearCandidates(const host::ObjectIdList& candidates);
    host::ObjectIdList Near(host::ObjectId part) const;

private:
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
    host::ObjectIdList m_candidates;
};

// The section piece of a plan part: the one the result pairs with it, else the object its plan
// link names in the working drawing; null when neither exists.
host::ObjectId SectionPieceOf(host::ObjectId part, const SectionResultIndex& result);

// The duct fittings ("RB" parts of duct routes) among candidates that touch the piece; when
// fewer than two, searched again among the members of the piece's duct route group and the
// candidates, each once.
host::ObjectIdList FittingsOfPiece(host::ObjectId piece, const host::ObjectIdList& candidates,
                                   const NearCandidates& near);

// The piece's plan ends s and e as its fittings set them: one fitting keeps its own end and
// takes the length point at the other; two or more on a sloped piece (none of them a slope
// symbol, kinds 10 and 11) put the ends on their positions, the one nearer l0 first; none
// gives the length points.
void PlanEndsAtFittings(const host::ObjectIdList& fittings, double slope, const host::Point3d& l0,
                        const host::Point3d& l1, host::Point3d& s, host::Point3d& e);

// The piece's height at a length point: S401, less or more S402 x S304 / 2 on a sloped piece
// (the higher value at the second length point).
double PieceHeightAtLengthPoint(host::ObjectId piece, bool secondPoint);
// The fitting at the height the piece has at one of its length points: the first whose symbol
// is none of 1, 2, 12 and 100 and whose S401 equals the height (within 2 on a sloped piece),
// else the one whose S401 (H1 / 2 more for rectangular codes 6 and 7) is nearest.
host::ObjectId FindFittingAtPoint(host::ObjectId piece, bool secondPoint,
                                  const host::ObjectIdList& fittings);
// Each length point's fitting in turn, each taken once.
host::ObjectIdList OrderFittingsByLengthPoints(host::ObjectId piece,
                                               const host::ObjectIdList& fittings);

// The fittings among candidates that touch the piece (the first step of FittingsOfPiece).
host::ObjectIdList ConnectedFittingsOfPiece(host::ObjectId piece, const NearCandidates& near);

// The flexible-duct forms. The piece's heights at its first and second connection points as
// PieceHeightAtLengthPoint gives them, each cut to a whole number.
std::array<double, 2> GetKDuctPieceEndHeights(host::ObjectId piece);
// The first fitting whose symbol is none of 1, 2, 12 and 100 and whose S401, cut to a whole
// number, equals the piece's whole height at that end (within 2 on a sloped piece); else the
// first of the list (null for none).
host::ObjectId FindKDuctFittingAtPoint(host::ObjectId piece, bool secondPoint,
                                       const host::ObjectIdList& fittings);
// The fitting at each of the piece's connection points in turn: a fitting met at both ends is
// listed twice.
host::ObjectIdList OrderKDuctFittingsByConnectPoints(host::ObjectId piece,
                                                     const host::ObjectIdList& fittings);

// False when the higher of the two fittings has a Z2 whose size equals |u - t| toward the lower
// one (the fitting itself bridges the rise); true otherwise.
bool IsRiseBridgedByFitting(const host::ObjectIdList& fittings, double u, double t);

// The part's connection point nearest the line through its position along the direction
// from->to sloped by slope (the part's position first dropped onto from->to for the tees and
// elbows LJD110, LJD111, LJD410, LJD141 and LJD120). nullopt when the part has none.
std::optional<host::Point3d> SnapToFittingConnectPoint(host::ObjectId part, double slope,
                                                       const host::Point3d& from,
                                                       const host::Point3d& to);
// The same along from->to, only among the connection points that lie that way from the part's
// position.
std::optional<host::Point3d> FindConnectPointOnLine(host::ObjectId part, const host::Point3d& from,
                                                    const host::Point3d& to);
// The part's connection point nearest to point; nullopt when it has none.
std::optional<host::Point3d> NearestConnectPoint(host::ObjectId part, const host::Point3d& point);

// Cuts the segment a-b where it crosses the heights low and high, each end beyond a crossing
// moved onto it. False when the segment lies wholly below low or above high.
bool ClipToHeights(host::Point3d& a, host::Point3d& b, double low, double high);

}  // namespace tarvo::section::duct
