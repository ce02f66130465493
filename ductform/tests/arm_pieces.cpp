/*
 * Flattens a builder's node list into plain pieces with explicit end points, so that tests can
 * select them by group name and compare them with expected vertices. Pieces does the conversion,
 * GroupOf supplies the key for both Group and GroupOrder, and ExpectPath takes the pieces of one
 * run.
 */
#include "ductform/tests/arm_pieces.h"

#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ductform::test {

std::vector<Piece> Pieces(const KXGroup* list)
{
    std::vector<Piece> out;
    for (const NodeView& n : Nodes(list)) {
        Piece p{n.name, n.kind};
        p.lineType = n.lineType;
        p.width = n.widthClass;
        if (n.kind == kKindLine) {
            p.x1 = n.v[0], p.y1 = n.v[1], p.x2 = n.v[3], p.y2 = n.v[4];
        } else if (n.kind == kKindArc) {
            // The sweep is signed, negative meaning clockwise: centre (30, 100), radius 100, start
            // 90 and sweep -90 run from (30, 200) to (130, 100).
            p.cx = n.v[0], p.cy = n.v[1], p.r = n.v[3], p.startDeg = n.v[4], p.sweep = n.v[5];
            const double a1 = n.v[4] * std::numbers::pi / 180.0;
            const double a2 = (n.v[4] + n.v[5]) * std::numbers::pi / 180.0;
            p.x1 = p.cx + p.r * std::cos(a1), p.y1 = p.cy + p.r * std::sin(a1);
            p.x2 = p.cx + p.r * std::cos(a2), p.y2 = p.cy + p.r * std::sin(a2);
        } else if (n.kind == kKindCircle) {
            // A circle has no ends, so x1 to y2 stay 0.
            p.cx = n.v[0], p.cy = n.v[1], p.r = n.v[3];
        }
        out.push_back(p);
    }
    return out;
}

std::wstring GroupOf(const Piece& piece)
{
    return piece.name.empty() ? piece.name : piece.name.substr(0, piece.name.size() - 1);
}

std::vector<Piece> Group(const std::vector<Piece>& all, const std::wstring& name)
{
    std::vector<Piece> out;
    for (const Piece& p : all) {
        // Whole names are compared, so "Nm1" takes "Nm1a" but not "Nm10a".
        if (GroupOf(p) == name)
            out.push_back(p);
    }
    return out;
}

std::vector<std::wstring> GroupOrder(const std::vector<Piece>& all)
{
    std::vector<std::wstring> order;
    for (const Piece& p : all) {
        const std::wstring g = GroupOf(p);
        // Only the last entry is compared, so a group that resumes after another is listed again.
        if (order.empty() || order.back() != g)
            order.push_back(g);
    }
    return order;
}

void ExpectPath(const std::vector<Piece>& run, const std::vector<std::array<double, 2>>& vertices,
                const std::string& what, bool linesOnly)
{
    // A closed loop must repeat its first vertex at the end. A mismatch returns here, before
    // vertices[i + 1] could run past the end, but the calling test carries on.
    ASSERT_EQ(run.size() + 1, vertices.size()) << what;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (linesOnly) {
            EXPECT_EQ(run[i].kind, kKindLine) << what << " piece " << i;
        }
        // Only ends are compared, so an arc's radius and direction need their own checks.
        EXPECT_NEAR(run[i].x1, vertices[i][0], 1e-6) << what << " piece " << i << " start x";
        EXPECT_NEAR(run[i].y1, vertices[i][1], 1e-6) << what << " piece " << i << " start y";
        EXPECT_NEAR(run[i].x2, vertices[i + 1][0], 1e-6) << what << " piece " << i << " end x";
        EXPECT_NEAR(run[i].y2, vertices[i + 1][1], 1e-6) << what << " piece " << i << " end y";
    }
}

}  // namespace ductform::test
