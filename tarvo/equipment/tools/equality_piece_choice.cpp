// The choice of the route piece for each target of the equal spacing at an equipment face.
#include "tarvo/equipment/tools/equality_piece_choice.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::equipment::tools {
namespace {

// A candidate whose onward piece meets the probe line, with the distance from the target to that
// meeting point.
struct CrossedCandidate {
    double distance = 0;
    host::ObjectId piece;
};

// The first route piece of the candidate's first route group that meets the first route symbol
// connected to the candidate, the candidate left out; null when there is none.
host::ObjectId OnwardPiece(host::ObjectId candidate)
{
    host::ObjectIdList symbols;
    (void)RuleComn_getGroupRootIDs(candidate, symbols, 2, 0);
    if (symbols.empty())
        return {};
    host::ObjectIdList groups;
    if (!RuleComn_getOwnerGroupIDs(candidate, groups) || groups.empty())
        return {};
    host::ObjectIdList lines;
    int count = 0;
    (void)RootComn_GetConnectBlock2(groups.front(), symbols.front(), lines, &count, 0);
    // The candidate may itself be among the pieces at the symbol, so it has to go before front()
    // is taken.
    std::erase(lines, candidate);
    return lines.empty() ? host::ObjectId{} : lines.front();
}

// Where the segment a-b meets the unbounded line through p and q.
std::optional<host::Point3d> SegmentMeetsLine(const host::Point3d& a, const host::Point3d& b,
                                              const host::Point3d& p, const host::Point3d& q)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
    const double denominator = rx * sy - ry * sx;
    // Parallel or zero-length directions have no single meeting point.
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    // The position along a-b as a fraction, 0 at a and 1 at b. For a (0, 0), b (10, 0) and a line
    // through (4, -5) and (4, 5) it is 40 / 100 = 0.4, so the point is (4, 0).
    const double t = ((p.x - a.x) * sy - (p.y - a.y) * sx) / denominator;
    if (t < -1e-9 || t > 1 + 1e-9)
        return std::nullopt;
    return host::Point3d{a.x + t * rx, a.y + t * ry, 0};
}

}  // namespace

host::ObjectId ChooseEqualityPiece(const host::ObjectIdList& candidates, const host::Point3d& w,
                                   double faceAngleDeg, EqualityPieceChoice& choice)
{
    const double across = host::DegToRad(faceAngleDeg + 90);
    // The probe runs from the target at right angles to the face. Its length of 1000 does not
    // limit the search, as SegmentMeetsLine takes this line as unbounded.
    const host::Point3d probeEnd{w.x + 1000 * std::cos(across), w.y + 1000 * std::sin(across), 0};
    std::vector<CrossedCandidate> crossed;
    host::ObjectIdList unrouted;
    // Stays -1 until a candidate's onward piece meets the probe line.
    int side = -1;
    for (const host::ObjectId candidate : candidates) {
        const host::ObjectId onward = OnwardPiece(candidate);
        if (onward.IsNull()) {
            // Candidates with no onward piece are kept apart and used only when the side changes.
            unrouted.push_back(candidate);
            continue;
        }
        std::vector<host::Point3d> ends;
        host::ObjectId id = onward;
        (void)KxComn_GetConnectPoint(id, ends, KXLENGTH_LAYER.c_str(), nullptr);
        if (ends.size() < 2)
            continue;
        const std::optional<host::Point3d> x = SegmentMeetsLine(ends[0], ends[1], w, probeEnd);
        if (!x)
            continue;
        // Each crossing overwrites the side, so the last crossed candidate decides it for this
        // target.
        side = RuleComn_isSide(w, probeEnd, ends[1]);
        crossed.push_back({std::hypot(x->x - w.x, x->y - w.y), candidate});
    }
    bool sideChanged = false;
    // The caller keeps choice from target to target. Until a side is known the sign is 1; later a
    // change of side flips it and so reverses the sort order.
    if (choice.side == -1) {
        choice.sign = 1;
    } else if (side != -1 && side != choice.side) {
        choice.sign = -choice.sign;
        sideChanged = true;
    }
    if (side != -1)
        choice.side = side;
    const bool nearestFirst = choice.sign >= 1;
    // The chosen piece is taken from the back, so "nearest first" sorts by falling distance: 10,
    // 30 and 20 become 30, 20, 10 and the piece at 10 is chosen. Equal distances keep the
    // candidates' order.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [&](const CrossedCandidate& a, const CrossedCandidate& b) {
                         return nearestFirst ? a.distance > b.distance : a.distance < b.distance;
                     });
    host::ObjectId chosen;
    // Pushed in sorted order, so the chosen piece ends on top of the stack.
    for (const CrossedCandidate& c : crossed)
        choice.stack.push_back(c.piece);
    if (!crossed.empty())
        chosen = crossed.back().piece;
    // After a change of side the pieces without an onward route go on top, and the last of them
    // replaces the crossed choice.
    if (sideChanged && !unrouted.empty()) {
        choice.stack.insert(choice.stack.end(), unrouted.begin(), unrouted.end());
        chosen = unrouted.back();
    }
    // Nothing is chosen exactly when no candidate was crossed; the first candidate is then
    // returned without being put on the stack, or null for an empty list.
    return chosen.IsNull() && !candidates.empty() ? candidates.front() : chosen;
}

}  // namespace tarvo::equipment::tools
