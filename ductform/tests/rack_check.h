// Test support for the cable-rack fittings: an arc of a generated list by node name, the check
// that every arc meets the straight pieces next to it in its group tangentially, the pieces of
// one named group, arcs by their centre, radius and angles, where pieces of a group turn at an
// arc without a kink, and whether two lists are the same node for node.
#pragma once

#include "ductform/model/entity_model.h"
#include "ductform/tests/generator_check.h"

#include <cstdint>
#include <string>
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

}  // namespace ductform::test
