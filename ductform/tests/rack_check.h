// Test support for the cable-rack bends, reducer and tee: the pieces of one named group, arcs
// by their centre, radius and angles, where pieces of a group turn at an arc without a kink, and
// whether two lists are the same node for node.
#pragma once

#include "ductform/model/entity_model.h"
#include "ductform/tests/generator_check.h"

#include <string>
#include <vector>

namespace ductform::test {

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
