// Test support for the cable-rack fittings: an arc of a generated list by node name, the check
// that every arc meets the straight pieces next to it in its group tangentially, the pieces of
// one named group, arcs by their centre, radius and angles, where pieces of a group turn at an
// arc without a kink, whether two lists are the same node for node, and where the middle rungs
// across a run stand.
#pragma once

#include "ductform/model/entity_model.h"
#include "ductform/tests/generator_check.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ductform::test {

// An arc node: centre, radius, signed sweep in degrees and its two ends (start, then end).
struct RackArc {
    double cx = 0, cy = 0, radius = 0, sweepDeg = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The arc node of that exact name and meaning; a failed expectation and zeros when there is none.
RackArc ArcOf(const KXGroup* list, const std::wstring& nodeName, std::int32_t meaning);

// Expects, for every arc of the list, that the neighbouring pieces of its group (the nodes just
// before and after it with the same group name and meaning) are lines that leave it from one of
// its ends along its tangent there, within 1e-6 rad. Returns the number of joins checked.
int RackTangentJoins(const KXGroup* list);

// The nodes named name plus one running letter and carrying the meaning, in list order.
std::vector<NodeView> GroupPieces(const KXGroup* list, const std::wstring& name,
                                  std::int32_t meaning);

// Expects an arc about (cx, cy) of the radius, starting at startDeg with the signed sweep
// (negative clockwise), within 1e-9 (angles 1e-7).
void ExpectArc(const NodeView& node, double cx, double cy, double radius, double startDeg,
               double sweepDeg);

// The start and end of a line or arc piece.
struct PieceEnds {
    double x1, y1, x2, y2;
};
PieceEnds EndsOf(const NodeView& node);

// Where two pieces of one group that meet at an arc change direction by more than 1e-6 rad
// (pieces of no length skipped); empty when every arc is entered and left tangentially.
std::string KinksAtArcs(const KXGroup* list);

// The differences between two lists, node for node: kind, meaning, name, line type, width class
// and values exactly; empty when they are the same.
std::string ListDifferences(const KXGroup* a, const KXGroup* b);

// The centres of the rungs, in list order: for each outline node named one of the group names
// plus "A", the mean x of it and the node after it.
std::vector<double> RungCentresOf(const KXGroup* list,
                                  std::span<const std::wstring_view> groupNames);

// One width of the arm the middle rungs cross and the rungs' centres there, both in units.
struct MiddleRungCase {
    double width;
    std::vector<double> centres;
};
// For each case in project 1 (unit factor 1) and project 2 (unit factor 10), generates type 1 of
// the record made for the case's width and the unit factor and expects a valid list whose rungs of
// the group names stand at the case's centres times the unit factor, within 1e-9 u.
void ExpectMiddleRungs(KXFittingGenerator generator,
                       const std::function<std::vector<double>(double width, double u)>& record,
                       std::span<const MiddleRungCase> cases,
                       std::span<const std::wstring_view> groupNames);

}  // namespace ductform::test
