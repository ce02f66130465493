/*
 * Turns the nodes of a generated list into geometry the rack tests can compare: arc ends, joins,
 * kinks, rung centres and node-by-node differences. Pieces count as one group when their names
 * agree up to the last letter and their meanings match. RackTangentJoins looks only at direct
 * neighbours in the list and ignores which way a line runs, while KinksAtArcs gathers each group
 * first and follows the direction of travel. Some helpers report through gtest and others return
 * text that is empty on success, which the caller must compare itself. ExpectMiddleRungs changes
 * the global library state and leaves the last project it set in force.
 */
#include "ductform/tests/rack_check.h"

#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace ductform::test {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

RackArc ArcFrom(const NodeView& n)
{
    // An arc node holds its centre in v[0] and v[1], the radius in v[3], and the start angle and
    // signed sweep in degrees in v[4] and v[5]. Start 270 with sweep -90 therefore ends at 180.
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
    // The cross and dot products give an angle from 0 to pi. Folding it at pi/2 makes opposite
    // directions equal, so 179 degrees counts as a gap of 1.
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
            // Both ends of the line are tried, because a line may run towards the arc or away from
            // it.
            if (std::hypot(lx[l] - ex[e], ly[l] - ey[e]) > 1e-6)
                continue;
            // The tangent is perpendicular to the radius at that end.
            const double gap =
                DirectionGap(lx[1] - lx[0], ly[1] - ly[0], -(ey[e] - arc.cy), ex[e] - arc.cx);
            // A bad angle is reported here but still returns true: false is kept for a line that
            // touches neither end.
            EXPECT_LE(gap, 1e-6) << "arc about (" << arc.cx << ", " << arc.cy << ")";
            return true;
        }
    }
    return false;
}

constexpr double kRackDegree = std::numbers::pi / 180.0;

// The unit direction of travel at the start or the end of a piece.
void TravelDirection(const NodeView& n, bool atEnd, double& dx, double& dy)
{
    // Divides by the length, so a line of no length must be filtered out first, as KinksAtArcs
    // does with PieceHasLength.
    if (n.kind == kKindLine) {
        const double len = std::hypot(n.v[3] - n.v[0], n.v[4] - n.v[1]);
        dx = (n.v[3] - n.v[0]) / len;
        dy = (n.v[4] - n.v[1]) / len;
        return;
    }
    // Anticlockwise travel at angle a heads along (-sin a, cos a), and a negative sweep turns that
    // round. An arc starting at 180 with sweep 90 sets off straight down, along (0, -1).
    const double a = (n.v[4] + (atEnd ? n.v[5] : 0.0)) * kRackDegree;
    const double sense = n.v[5] < 0.0 ? -1.0 : 1.0;
    dx = -std::sin(a) * sense;
    dy = std::cos(a) * sense;
}

bool PieceHasLength(const NodeView& n)
{
    if (n.kind == kKindArc)
        return n.v[3] > 0.0 && n.v[5] != 0.0;
    return n.kind == kKindLine && std::hypot(n.v[3] - n.v[0], n.v[4] - n.v[1]) > 1e-9;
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
        // For the first node i - 1 wraps to the largest size_t, which the range test below rejects
        // along with i + 1 past the end.
        for (std::size_t j : {i - 1, i + 1}) {
            if (j >= nodes.size() || GroupOf(nodes[j]) != GroupOf(nodes[i]) ||
                nodes[j].meaning != nodes[i].meaning)
                continue;
            // An arc directly followed or preceded by another arc of its group is a failure and is
            // left out of the count.
            EXPECT_EQ(nodes[j].kind, kKindLine)
                << std::string(nodes[j].name.begin(), nodes[j].name.end());
            if (nodes[j].kind != kKindLine)
                continue;
            EXPECT_TRUE(Tangent(arc, nodes[j]))
                << std::string(nodes[j].name.begin(), nodes[j].name.end())
                << " does not meet the arc";
            // Counted even when the line misses the arc, so the total tells how many neighbours
            // were looked at; an arc between two lines adds 2.
            ++joins;
        }
    }
    return joins;
}

std::vector<NodeView> GroupPieces(const KXGroup* list, const std::wstring& name,
                                  std::int32_t meaning)
{
    std::vector<NodeView> pieces;
    for (const NodeView& n : Nodes(list)) {
        // The length test keeps "N12" from also taking "N120A".
        if (n.meaning == meaning && n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            pieces.push_back(n);
    }
    return pieces;
}

void ExpectArc(const NodeView& node, double cx, double cy, double radius, double startDeg,
               double sweepDeg)
{
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_EQ(node.kind, kKindArc) << std::string(node.name.begin(), node.name.end());
    EXPECT_NEAR(node.v[0], cx, 1e-9);
    EXPECT_NEAR(node.v[1], cy, 1e-9);
    EXPECT_NEAR(node.v[3], radius, 1e-9);
    EXPECT_NEAR(node.v[4], startDeg, 1e-7);
    EXPECT_NEAR(node.v[5], sweepDeg, 1e-7);
}

PieceEnds EndsOf(const NodeView& n)
{
    if (n.kind == kKindArc) {
        const double a1 = n.v[4] * kRackDegree;
        const double a2 = (n.v[4] + n.v[5]) * kRackDegree;
        return {n.v[0] + n.v[3] * std::cos(a1), n.v[1] + n.v[3] * std::sin(a1),
                n.v[0] + n.v[3] * std::cos(a2), n.v[1] + n.v[3] * std::sin(a2)};
    }
    return {n.v[0], n.v[1], n.v[3], n.v[4]};
}

std::string KinksAtArcs(const KXGroup* list)
{
    // The pieces of each group, by group name (running letter cut) and meaning, in order.
    std::map<std::pair<std::wstring, std::int32_t>, std::vector<NodeView>> groups;
    for (const NodeView& n : Nodes(list)) {
        // Dropping pieces of no length makes the pieces on either side of them neighbours, so a
        // kink hidden behind one is still found.
        if ((n.kind == kKindLine || n.kind == kKindArc) && !n.name.empty() && PieceHasLength(n))
            groups[{n.name.substr(0, n.name.size() - 1), n.meaning}].push_back(n);
    }
    std::ostringstream out;
    for (const auto& [key, pieces] : groups) {
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const NodeView& a = pieces[i];
            const NodeView& b = pieces[i + 1];
            // Two lines may meet at a corner; only joints with an arc must be smooth.
            if (a.kind != kKindArc && b.kind != kKindArc)
                continue;
            const PieceEnds ea = EndsOf(a);
            const PieceEnds eb = EndsOf(b);
            if (std::hypot(ea.x2 - eb.x1, ea.y2 - eb.y1) > 1e-6)
                continue;  // the pieces do not meet there
            double ax = 0, ay = 0, bx = 0, by = 0;
            TravelDirection(a, true, ax, ay);
            TravelDirection(b, false, bx, by);
            const double turn = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
            if (std::fabs(turn) > 1e-6)
                out << std::string(a.name.begin(), a.name.end()) << " to "
                    << std::string(b.name.begin(), b.name.end()) << " turns by " << turn << "; ";
        }
    }
    return out.str();
}

std::string ListDifferences(const KXGroup* a, const KXGroup* b)
{
    const std::vector<NodeView> na = Nodes(a);
    const std::vector<NodeView> nb = Nodes(b);
    std::ostringstream out;
    if (na.size() != nb.size())
        out << "node count " << na.size() << " vs " << nb.size() << "; ";
    // After a count mismatch the common part is still compared, so the text also shows where the
    // lists part.
    for (std::size_t i = 0; i < std::min(na.size(), nb.size()); ++i) {
        const NodeView& x = na[i];
        const NodeView& y = nb[i];
        bool same = x.kind == y.kind && x.meaning == y.meaning && x.name == y.name &&
                    x.lineType == y.lineType && x.widthClass == y.widthClass;
        // Values are compared with ==, without a tolerance, so this suits lists expected to come
        // from the same arithmetic.
        for (int k = 0; k < 8; ++k)
            same = same && x.v[k] == y.v[k];
        if (!same)
            out << "node " << i << " differs; ";
    }
    return out.str();
}

std::vector<double> RungCentresOf(const KXGroup* list,
                                  std::span<const std::wstring_view> groupNames)
{
    std::vector<double> centres;
    const std::vector<NodeView> nodes = NodesWithMeaning(list, ductform::kMeanOutline);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const std::wstring& name = nodes[i].name;
        for (std::wstring_view group : groupNames) {
            if (name.size() == group.size() + 1 && name.starts_with(group) && name.back() == L'A') {
                // The "A" piece and the next are taken as the rung's two long lines: starts at x
                // -520 and -480 give the centre -500.
                centres.push_back((nodes[i].v[0] + nodes[i + 1].v[0]) / 2);
                break;
            }
        }
    }
    return centres;
}

void ExpectMiddleRungs(KXFittingGenerator generator,
                       const std::function<std::vector<double>(double width, double u)>& record,
                       std::span<const MiddleRungCase> cases,
                       std::span<const std::wstring_view> groupNames)
{
    for (int project : {1, 2}) {
        const double u = project == 2 ? 10.0 : 1.0;
        for (const MiddleRungCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + " u " + std::to_string(u));
            // The reset comes before the project is set, so each case starts from the same state
            // and generates with its own unit factor.
            ductform::ResetLibraryState();
            KXSetProject(project);
            const std::vector<double> r = record(c.width, u);
            GeneratedList g(generator, 1, r.data());
            ASSERT_EQ(g.status, 0);
            const std::vector<double> centres = RungCentresOf(g.list, groupNames);
            // Must stop here on a mismatch, since the loop below indexes c.centres by the number
            // of centres found.
            ASSERT_EQ(centres.size(), c.centres.size());
            for (std::size_t i = 0; i < centres.size(); ++i)
                EXPECT_NEAR(centres[i], c.centres[i] * u, 1e-9 * u) << i;
            EXPECT_EQ(CheckGeneratedList(g.list), "");
        }
    }
}

}  // namespace ductform::test
