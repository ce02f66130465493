#include "ductform/tests/rack_check.h"

#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace ductform::test {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

RackArc ArcFrom(const NodeView& n)
{
    RackArc a{n.v[0], n.v[1], n.v[3], n.v[5]};
    const double start = n.v[4] * kRadPerDeg;
    const double end = (n.v[4] + n.v[5]) * kRadPerDeg;
    a.x0 = a.cx + a.radius * std::cos(start);
    a.y0 = a.cy + a.radius * std::sin(start);
    a.x1 = a.cx + a.radius * std::cos(end);
    a.y1 = a.cy + a.radius * std::sin(end);
    return a;
}

std::wstring GroupOf(const NodeView& n)
{
    return n.name.empty() ? n.name : n.name.substr(0, n.name.size() - 1);
}

// The angle between two undirected directions, in radians.
double DirectionGap(double ax, double ay, double bx, double by)
{
    const double gap = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
    return std::min(gap, std::numbers::pi - gap);
}

// Checks the line against the arc's end it touches; false when it touches neither end.
bool Tangent(const RackArc& arc, const NodeView& line)
{
    const double lx[2] = {line.v[0], line.v[3]};
    const double ly[2] = {line.v[1], line.v[4]};
    const double ex[2] = {arc.x0, arc.x1};
    const double ey[2] = {arc.y0, arc.y1};
    for (int e = 0; e < 2; ++e) {
        for (int l = 0; l < 2; ++l) {
            if (std::hypot(lx[l] - ex[e], ly[l] - ey[e]) > 1e-6)
                continue;
            // The tangent is perpendicular to the radius at that end.
            const double gap =
                DirectionGap(lx[1] - lx[0], ly[1] - ly[0], -(ey[e] - arc.cy), ex[e] - arc.cx);
            EXPECT_LE(gap, 1e-6) << "arc about (" << arc.cx << ", " << arc.cy << ")";
            return true;
        }
    }
    return false;
}

}  // namespace

RackArc ArcOf(const KXGroup* list, const std::wstring& nodeName, std::int32_t meaning)
{
    for (const NodeView& n : Nodes(list)) {
        if (n.kind == kKindArc && n.meaning == meaning && n.name == nodeName)
            return ArcFrom(n);
    }
    ADD_FAILURE() << "no arc " << std::string(nodeName.begin(), nodeName.end());
    return {};
}

int RackTangentJoins(const KXGroup* list)
{
    const std::vector<NodeView> nodes = Nodes(list);
    int joins = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind != kKindArc)
            continue;
        const RackArc arc = ArcFrom(nodes[i]);
        for (std::size_t j : {i - 1, i + 1}) {
            if (j >= nodes.size() || GroupOf(nodes[j]) != GroupOf(nodes[i]) ||
                nodes[j].meaning != nodes[i].meaning)
                continue;
            EXPECT_EQ(nodes[j].kind, kKindLine)
                << std::string(nodes[j].name.begin(), nodes[j].name.end());
            if (nodes[j].kind != kKindLine)
                continue;
            EXPECT_TRUE(Tangent(arc, nodes[j]))
                << std::string(nodes[j].name.begin(), nodes[j].name.end())
                << " does not meet the arc";
            ++joins;
        }
    }
    return joins;
}

}  // namespace ductform::test
