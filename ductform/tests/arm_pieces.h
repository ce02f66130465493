// Test support for the arm and view builders: a builder's list read as pieces (lines and arcs by
// their ends in drawing order, circles by centre and radius), grouped by name, and the check
// that a run of pieces passes through given vertices.
#pragma once

#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ductform::test {

struct Piece {
    std::wstring name;
    int kind = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends, in drawing order
    double cx = 0, cy = 0, r = 0, startDeg = 0, sweep = 0;
    std::int64_t lineType = 0;
    int width = 0;
};

std::vector<Piece> Pieces(const KXGroup* list);

// The group a piece belongs to: its name without the running letter.
std::wstring GroupOf(const Piece& piece);
// The pieces of the named group (its name plus one running letter), in order.
std::vector<Piece> Group(const std::vector<Piece>& all, const std::wstring& name);
// The groups of the list in order of first appearance (unnamed pieces as "").
std::vector<std::wstring> GroupOrder(const std::vector<Piece>& all);

// Expects the run's pieces to pass through the vertices, each piece from one to the next
// (within 1e-6); with linesOnly every piece must be a line too.
void ExpectPath(const std::vector<Piece>& run, const std::vector<std::array<double, 2>>& vertices,
                const std::string& what, bool linesOnly = false);

}  // namespace ductform::test
