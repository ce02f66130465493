/*
 * Turns a generator's linked list into flat NodeView values and uses them to check, compare and
 * measure the drawn geometry. The checkers and area functions take their nodes from Nodes, pick
 * them by meaning, and sample or chain the hiding pieces into a loop, whose area and containment
 * are then tested. Broken rules come back as text and failed measurements as NaN or an empty
 * result, so the calling test decides what to report. Tolerances grow with the largest value found
 * in the nodes, with a floor of 1. GeneratedList owns the list that the other functions only read.
 */
#include "ductform/tests/generator_check.h"
#include "ductform/tests/reference_geometry.h"

#include "ductform/geom/flatten.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <sstream>

namespace ductform::test {
namespace {

namespace rg = ductform::test::reference;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GLine = rg::Line;

constexpr double kPi = std::numbers::pi;

// Points along a line, arc or circle from its start to its end, the ends included.
std::vector<GPoint> Samples(const NodeView& node, int steps)
{
    // Gives steps + 1 points for curves and lines, one for a point, and none for a kind without a
    // case here. steps must be positive, as it divides. With steps = 1 a line or arc yields just
    // its two ends, which the comparing and chaining code relies on.
    std::vector<GPoint> points;
    const double* v = node.v;
    switch (node.kind) {
        case kKindPoint:
            points.emplace_back(v[0], v[1]);
            break;
        case kKindLine:
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                points.emplace_back(v[0] + (v[3] - v[0]) * t, v[1] + (v[4] - v[1]) * t);
            }
            break;
        case kKindCircle:
        case kKindArc: {
            // An arc holds its start angle and a signed sweep in degrees, not an end angle; a
            // circle runs from 0 through 360, so its last sample falls back on its first.
            const double start = node.kind == kKindArc ? v[4] : 0.0;
            const double sweep = node.kind == kKindArc ? v[5] : 360.0;
            for (int i = 0; i <= steps; ++i) {
                const double a = (start + sweep * i / steps) * kPi / 180.0;
                points.emplace_back(v[0] + v[3] * std::cos(a), v[1] + v[3] * std::sin(a));
            }
            break;
        }
        case kKindEllipse: {
            const double rot = v[5] * kPi / 180.0;
            double end = v[7];
            // Unlike an arc, an ellipse holds an end angle. An end not beyond the start means
            // passing 360 degrees: 350 to 10 is sampled as 350 to 370, and equal angles give the
            // full ellipse.
            if (end <= v[6])
                end += 360.0;
            for (int i = 0; i <= steps; ++i) {
                const double a = (v[6] + (end - v[6]) * i / steps) * kPi / 180.0;
                const double x = v[3] * std::cos(a);
                const double y = v[4] * std::sin(a);
                // The point is found on the unrotated axes first, then turned by rot and moved to
                // the centre.
                points.emplace_back(v[0] + x * std::cos(rot) - y * std::sin(rot),
                                    v[1] + x * std::sin(rot) + y * std::cos(rot));
            }
            break;
        }
        default:
            break;
    }
    return points;
}

// Chains the pieces by their end points into one loop; empty when they do not close or a piece
// stays unused.
GRing ChainLoop(const std::vector<NodeView>& pieces, double tolerance)
{
    // Needs at least one piece, as the chain starts from runs[0]; the callers turn away an empty
    // set first. A lone circle is already a loop and has no ends to join, so it skips the
    // chaining.
    GRing ring;
    if (pieces.size() == 1 && pieces[0].kind == kKindCircle) {
        for (const GPoint& p : Samples(pieces[0], 360))
            ring.push_back(p);
        return ring;
    }
    std::vector<std::vector<GPoint>> runs;
    for (const NodeView& piece : pieces) {
        if (piece.kind != kKindLine && piece.kind != kKindArc)
            return {};
        // A line needs only its two ends, while an arc becomes 90 chords whatever its sweep.
        runs.push_back(Samples(piece, piece.kind == kKindArc ? 90 : 1));
    }
    std::vector<bool> used(runs.size(), false);
    std::vector<GPoint> loop = runs[0];
    used[0] = true;
    for (std::size_t count = 1; count < runs.size(); ++count) {
        bool found = false;
        // Takes the first unused piece in list order that touches the open end, without going back
        // on a choice. Where several pieces meet in one point, the order of the list therefore
        // decides the path.
        for (std::size_t i = 0; i < runs.size() && !found; ++i) {
            if (used[i])
                continue;
            std::vector<GPoint> run = runs[i];
            // Pieces may be drawn in either direction. One whose far end touches the open end is
            // turned round, so the test below needs to look only at its front.
            if (Distance(run.back(), loop.back()) <= tolerance)
                std::reverse(run.begin(), run.end());
            if (Distance(run.front(), loop.back()) <= tolerance) {
                // The first point of the run is left out because the loop already ends there. Four
                // lines of a rectangle give 2 + 1 + 1 + 1 = 5 points.
                loop.insert(loop.end(), run.begin() + 1, run.end());
                used[i] = true;
                found = true;
            }
        }
        if (!found)
            return {};
    }
    if (Distance(loop.front(), loop.back()) > tolerance)
        return {};
    // The last point may miss the first by up to the tolerance; copying it makes the ring close
    // exactly.
    loop.back() = loop.front();
    ring.assign(loop.begin(), loop.end());
    return ring;
}

}  // namespace

std::vector<NodeView> Nodes(const KXGroup* list)
{
    std::vector<NodeView> nodes;
    for (const KXGroup* node = list ? list->head : nullptr; node != nullptr; node = node->next) {
        NodeView view;
        // A node without an item is kept with kind 0, so positions and counts still match the list
        // and CheckGeneratedList reports the kind.
        view.kind = node->item ? node->item->kind : 0;
        view.meaning = node->meaning;
        view.hatchRole = node->hatchRole;
        view.lineType = node->lineType;
        view.widthClass = node->widthClass;
        view.name = node->name;
        // The record is borrowed, not copied: it must not be read once the list is freed. The name
        // is held by the view itself.
        view.hatch = node->hatch;
        // Text items are not read for values, so their v stays all zero.
        if (node->item != nullptr && view.kind != kKindText)
            std::copy(node->item->value, node->item->value + 8, view.v);
        nodes.push_back(view);
    }
    return nodes;
}

std::vector<NodeView> NodesWithMeaning(const KXGroup* list, std::int32_t meaning)
{
    std::vector<NodeView> nodes = Nodes(list);
    // Removal keeps the order of the rest, which matters to callers that index the result or start
    // a chain at its first piece.
    std::erase_if(nodes, [&](const NodeView& n) { return n.meaning != meaning; });
    return nodes;
}

std::vector<std::array<double, 2>> ConnectionPoints(const KXGroup* list)
{
    std::vector<std::array<double, 2>> points;
    for (const NodeView& n : NodesWithMeaning(list, kMeanConnection))
        points.push_back({n.v[0], n.v[1]});
    return points;
}

void ExpectLinePieces(const KXGroup* list, const std::wstring& name, std::int32_t meaning,
                      const std::vector<std::array<double, 4>>& expected, double sy)
{
    const std::vector<std::array<double, 4>> pieces = LinePieces(list, name, meaning);
    const std::string label(name.begin(), name.end());
    // Stops here on a mismatch, because the loop below indexes expected by the position in pieces.
    // The assertion leaves only this function; the calling test carries on.
    ASSERT_EQ(pieces.size(), expected.size()) << label;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::array<double, 4> want{expected[i][0], sy * expected[i][1], expected[i][2],
                                         sy * expected[i][3]};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pieces[i][k], want[k], 1e-9) << label << " piece " << i;
    }
}

void ExpectTwoConnections(const KXGroup* list, std::array<double, 4> expected)
{
    const auto points = NodesWithMeaning(list, kMeanConnection);
    // The two points are compared in list order, so the right points in the opposite order fail.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].v[0], expected[0], 1e-9);
    EXPECT_NEAR(points[0].v[1], expected[1], 1e-9);
    EXPECT_NEAR(points[1].v[0], expected[2], 1e-9);
    EXPECT_NEAR(points[1].v[1], expected[3], 1e-9);
}

const NodeView* FindNamed(const std::vector<NodeView>& nodes, const std::wstring& name)
{
    // Matches the whole name, running letter included, unlike LinePieces. The result points into
    // nodes, so that vector must outlive it and stay unchanged; do not pass a temporary and keep
    // the pointer.
    for (const NodeView& node : nodes) {
        if (node.name == name)
            return &node;
    }
    return nullptr;
}

std::string CheckGeneratedList(const KXGroup* list, const CheckOptions& options, double* area)
{
    std::ostringstream faults;
    const std::vector<NodeView> nodes = Nodes(list);
    int outlineCount = 0;
    std::vector<NodeView> hiding;
    std::vector<NodeView> connections;
    // The largest absolute value of the checked nodes, angles included, and at least 1. A list
    // reaching 2000 gets a chaining tolerance of 0.002 and an on-outline tolerance of 2.
    double extent = 1.0;
    for (const NodeView& node : nodes) {
        // Markers are skipped before the rules and the extent, so their kind is no fault and their
        // values do not widen the tolerances.
        if (options.markers && node.kind == 99)
            continue;
        if (node.kind < kKindPoint || node.kind > kKindEllipse)
            faults << "item kind " << node.kind << "; ";
        if (node.meaning < 0 || node.meaning > kMeanConnection)
            faults << "meaning " << node.meaning << "; ";
        if (node.meaning == kMeanOutline)
            ++outlineCount;
        if (node.meaning == kMeanHiding)
            hiding.push_back(node);
        if (node.meaning == kMeanConnection)
            connections.push_back(node);
        for (double value : node.v)
            extent = std::max(extent, std::fabs(value));
    }
    if (outlineCount == 0)
        faults << "no outline node; ";
    if (hiding.empty())
        faults << "no hiding outline; ";
    for (const NodeView& c : connections) {
        if (c.kind != kKindPoint)
            faults << "connection of kind " << c.kind << "; ";
    }
    // The loop checks need a hiding outline and known kinds, so they run only on a list that
    // passed so far. On this return area is left as the caller set it.
    if (!faults.str().empty() || !options.closedHiding)
        return faults.str();

    const double tolerance = 1e-6 * extent;
    GRing ring = ChainLoop(hiding, tolerance);
    // A closed triangle takes 4 points, its first repeated at the end. Fewer means an empty ring
    // from a failed chain, or two lines running out and back.
    if (ring.size() < 4) {
        faults << "hiding outline does not close; ";
        return faults.str();
    }
    rg::Correct(ring);
    const double loopArea = rg::Area(ring);
    if (area != nullptr)
        *area = loopArea;
    // Written as a negation so that a NaN area is reported too.
    if (!(loopArea > 0.0))
        faults << "hiding loop area " << loopArea << "; ";
    // Distances are taken to this line along the outline and not to the ring, so a connection
    // point deep inside the loop still counts as off it.
    GLine boundary(ring.begin(), ring.end());
    // Arcs are sampled, so points on them sit a chord's sag off the sampled boundary.
    const double onTolerance = 1e-3 * extent;
    if (options.connectionsOnHiding) {
        for (const NodeView& c : connections) {
            const GPoint p(c.v[0], c.v[1]);
            if (rg::Distance(p, boundary) > onTolerance)
                faults << "connection (" << c.v[0] << ", " << c.v[1] << ") off the hiding loop; ";
        }
    }
    for (const NodeView& node : nodes) {
        if (node.meaning != kMeanOutline || (options.markers && node.kind == 99))
            continue;
        if (std::find(options.kindsMayStandOutside.begin(), options.kindsMayStandOutside.end(),
                      node.kind) != options.kindsMayStandOutside.end())
            continue;
        // An option names a group without its running letter: "N1" exempts "N1a", but neither "N1"
        // itself nor "N12a".
        const bool exempt = std::any_of(
            options.mayStandOutside.begin(), options.mayStandOutside.end(),
            [&](const std::wstring& name) {
                return node.name.size() == name.size() + 1 && node.name.rfind(name, 0) == 0;
            });
        if (exempt)
            continue;
        for (const GPoint& p : Samples(node, 16)) {
            // A point on the outline may fall just outside the sampled ring, so nearness to the
            // boundary also passes.
            if (!rg::Within(p, ring) && rg::Distance(p, boundary) > onTolerance) {
                faults << "outline point (" << p.x() << ", " << p.y() << ") of "
                       << std::string(node.name.begin(), node.name.end())
                       << " outside the hiding loop; ";
                // One fault per node is enough; further samples of the same item would only repeat
                // it.
                break;
            }
        }
    }
    return faults.str();
}

GeneratedList::GeneratedList(KXFittingGenerator generator, std::uint32_t type, const double* record)
{
    // The status is stored without being judged, so a test can also expect a failure. Tests check
    // it before they rely on the list.
    status = generator(type, record, &list);
}

GeneratedList::~GeneratedList()
{
    // Runs whatever the status was. Copying is deleted because two owners would free the same
    // list.
    KXFreeGroupAll(&list);
}

std::vector<std::array<double, 4>> LinePieces(const KXGroup* list, const std::wstring& name,
                                              std::int32_t meaning)
{
    std::vector<std::array<double, 4>> pieces;
    for (const NodeView& n : Nodes(list)) {
        // The size test allows exactly one character after name, so "N1" collects "N1a" and "N1b"
        // but not "N12a". Values 2 and 5 of a line are not compared.
        if (n.meaning == meaning && n.kind == kKindLine && n.name.size() == name.size() + 1 &&
            n.name.rfind(name, 0) == 0)
            pieces.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
    }
    return pieces;
}

std::string CompareMapped(const KXGroup* a, const KXGroup* b, double sx, double sy)
{
    std::ostringstream faults;
    // Connection points and other meanings are dropped before pairing. The rest are paired by
    // position, so the same items in another order count as different.
    auto drawn = [](const KXGroup* list) {
        std::vector<NodeView> nodes = Nodes(list);
        std::erase_if(nodes, [](const NodeView& n) {
            return n.meaning != kMeanOutline && n.meaning != kMeanHiding;
        });
        return nodes;
    };
    const std::vector<NodeView> na = drawn(a);
    const std::vector<NodeView> nb = drawn(b);
    if (na.size() != nb.size()) {
        faults << "node counts " << na.size() << " and " << nb.size() << "; ";
        return faults.str();
    }
    double extent = 1.0;
    for (const NodeView& n : nb) {
        for (double value : n.v)
            extent = std::max(extent, std::fabs(value));
    }
    const double tolerance = 1e-9 * extent;
    // Radii and hatch spacings have one scale factor, so circles and arcs can match only where sx
    // and sy have the same size; their signs may differ.
    const double scale = std::fabs(sx);
    auto near = [&](double x, double y) { return std::fabs(x - y) <= tolerance; };
    auto samePoint = [&](const GPoint& p, const GPoint& q) {
        return near(sx * p.x(), q.x()) && near(sy * p.y(), q.y());
    };
    for (std::size_t i = 0; i < na.size(); ++i) {
        const NodeView& p = na[i];
        const NodeView& q = nb[i];
        bool same = p.kind == q.kind && p.meaning == q.meaning && p.hatchRole == q.hatchRole;
        if (same && (p.kind == kKindPoint || p.kind == kKindLine)) {
            // Both nodes have the same kind here, so ps and qs are equally long. Lines must match
            // start to start; one drawn backwards differs.
            const std::vector<GPoint> ps = Samples(p, 1);
            const std::vector<GPoint> qs = Samples(q, 1);
            for (std::size_t k = 0; k < ps.size(); ++k)
                same = same && samePoint(ps[k], qs[k]);
        } else if (same && (p.kind == kKindCircle || p.kind == kKindArc)) {
            same = near(sx * p.v[0], q.v[0]) && near(sy * p.v[1], q.v[1]) &&
                   near(scale * std::fabs(p.v[3]), std::fabs(q.v[3]));
            if (same && p.kind == kKindArc) {
                // A mirrored arc keeps its counter-clockwise sense, so its ends swap.
                const std::vector<GPoint> ps = Samples(p, 1);
                const std::vector<GPoint> qs = Samples(q, 1);
                const bool kept = samePoint(ps[0], qs[0]) && samePoint(ps[1], qs[1]);
                // Example: a quarter arc of radius 100 from 0 to 90 degrees, mirrored with sx =
                // -1, maps its ends to (-100, 0) and (0, 100). The mirrored arc runs from 90 to
                // 180 degrees, so it starts at (0, 100) and ends at (-100, 0).
                const bool swapped = samePoint(ps[0], qs[1]) && samePoint(ps[1], qs[0]);
                same = kept || swapped;
            }
        }
        // Only equal factors keep the direction of hatch lines, so the angle must stay while the
        // spacing grows: 50 under a factor of 2 becomes 100. A record absent on either side counts
        // as a difference.
        if (same && sx == sy && p.hatchRole == 1) {
            same = p.hatch && q.hatch && p.hatch->familyCount == q.hatch->familyCount &&
                   near(scale * p.hatch->spacing1, q.hatch->spacing1) &&
                   near(p.hatch->angle1Deg, q.hatch->angle1Deg);
        }
        if (!same) {
            faults << "node " << i << " (" << std::string(p.name.begin(), p.name.end())
                   << ") differs; ";
        }
    }
    return faults.str();
}

namespace {

// The loop's pieces as directed runs, each with its start and end, chained end to start; empty
// when they do not close.
struct Run {
    // Points into the vector given to ChainRuns, which must outlive the runs.
    const NodeView* node;
    bool reversed;
};

GPoint RunEnd(const NodeView& node, bool atEnd)
{
    // Only for kinds that Samples knows, since another would give no points to take an end from.
    const std::vector<GPoint> ends = Samples(node, 1);
    return atEnd ? ends.back() : ends.front();
}

std::vector<Run> ChainRuns(const std::vector<NodeView>& pieces, double tolerance)
{
    std::vector<Run> runs;
    if (pieces.empty())
        return runs;
    std::vector<bool> used(pieces.size(), false);
    runs.push_back({&pieces[0], false});
    used[0] = true;
    // Follows the open end of the chain. Unlike ChainLoop, this keeps the pieces themselves rather
    // than samples, so arcs can be integrated exactly.
    GPoint at = RunEnd(pieces[0], true);
    for (std::size_t count = 1; count < pieces.size(); ++count) {
        bool found = false;
        for (std::size_t i = 0; i < pieces.size() && !found; ++i) {
            if (used[i])
                continue;
            for (bool reversed : {false, true}) {
                // Walked in reverse, a piece begins at its end point, so the flag also selects
                // which end must touch; the opposite end then becomes the open one.
                if (Distance(RunEnd(pieces[i], reversed), at) <= tolerance) {
                    runs.push_back({&pieces[i], reversed});
                    at = RunEnd(pieces[i], !reversed);
                    used[i] = true;
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            return {};
    }
    if (Distance(at, RunEnd(pieces[0], false)) > tolerance)
        return {};
    return runs;
}

double Extent(const std::vector<NodeView>& pieces)
{
    double extent = 1.0;
    for (const NodeView& n : pieces) {
        for (double value : n.v)
            extent = std::max(extent, std::fabs(value));
    }
    return extent;
}

}  // namespace

double ExactHidingArea(const KXGroup* list, int n, double* tolerance)
{
    const std::vector<NodeView> pieces = NodesWithMeaning(list, kMeanHiding);
    for (const NodeView& piece : pieces) {
        // A circle is refused here as well, although ChainLoop accepts one on its own.
        if (piece.kind != kKindLine && piece.kind != kKindArc)
            return std::nan("");
    }
    const std::vector<Run> runs = ChainRuns(pieces, 1e-6 * Extent(pieces));
    if (runs.empty())
        return std::nan("");
    // Twice the area by Green's theorem: x dy - y dx along each run.
    double twice = 0.0;
    double sag = 0.0;
    for (const Run& run : runs) {
        const double* v = run.node->v;
        if (run.node->kind == kKindLine) {
            const double sign = run.reversed ? -1.0 : 1.0;
            // For a square of side 10 from the origin the four lines add 0, 100, 100 and 0: twice
            // the area of 100.
            twice += sign * (v[0] * v[4] - v[3] * v[1]);
            continue;
        }
        const double r = std::fabs(v[3]);
        const double a = v[4] * kPi / 180.0;
        const double sweep = v[5] * kPi / 180.0;
        const double b = a + sweep;
        // Along the arc counter-clockwise from a to b; a reversed run goes back.
        const double along = r * r * sweep + r * v[0] * (std::sin(b) - std::sin(a)) -
                             r * v[1] * (std::cos(b) - std::cos(a));
        // For a quarter circle of radius 100 about the origin this adds 10000 * pi / 2, about
        // 15708, and its two straight sides add 0. Half of that is 7854, the quarter disc.
        twice += run.reversed ? -along : along;
        const double step = std::fabs(sweep) / n;
        // The area between the arc and its n chords; n must be positive. A quarter circle of
        // radius 100 in 2 chords differs by about 783, in 100 chords by about 0.32. Amounts are
        // summed without sign, although bulging and hollow arcs partly cancel, so the total is an
        // upper limit.
        sag += 0.5 * r * r * (std::fabs(sweep) - n * std::sin(step));
    }
    if (tolerance != nullptr)
        *tolerance = sag;
    // The sign only tells which way round the first piece led the chain.
    return std::fabs(twice) / 2.0;
}

double FlattenedHidingArea(const KXGroup* list, int n)
{
    // Works on a copy of the hiding nodes, so the caller's list keeps its arcs. A null copy counts
    // as failure and ends in NaN.
    KXGroup* hiding = KXCopyGroupByMean(list, kMeanHiding);
    KXGroup* straight = nullptr;
    int count = 0;
    const int status = hiding != nullptr ? KXA2L(n, hiding, &straight, &count) : -1;
    KXFreeGroupAll(&hiding);
    // The flattened nodes carry meaning 1; read them as the loop.
    std::vector<NodeView> pieces = Nodes(straight);
    // The views hold their own values, so the list can go now, but their hatch pointers must not
    // be followed afterwards.
    KXFreeGroupAll(&straight);
    if (status != 0 || pieces.empty())
        return std::nan("");
    GRing ring = ChainLoop(pieces, 1e-6 * Extent(pieces));
    if (ring.size() < 4)
        return std::nan("");
    rg::Correct(ring);
    return rg::Area(ring);
}

std::vector<std::array<double, 2>> HidingLoop(const KXGroup* list)
{
    const std::vector<NodeView> pieces = NodesWithMeaning(list, kMeanHiding);
    std::vector<std::array<double, 2>> loop;
    // ChainLoop needs a first piece, so an empty outline returns here. The caller sees the same
    // empty result as for an outline with a gap.
    if (pieces.empty())
        return loop;
    for (const GPoint& p : ChainLoop(pieces, 1e-6 * Extent(pieces)))
        loop.push_back({p.x(), p.y()});
    return loop;
}

}  // namespace ductform::test
