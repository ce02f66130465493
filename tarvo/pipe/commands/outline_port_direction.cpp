// The port direction from the part's member line through the port and its hidden-line outline.
#include "tarvo/pipe/commands/outline_port_direction.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Finds the angle at which a port leaves a part by looking at the part's exploded drawing. One
// pass over the pieces sorts the hidden-layer ones into a list of plain segments and takes the
// first member line through the port as the axis. The answer is one of the two perpendiculars to
// that axis, chosen by testing whether a point 10 units off the port falls inside the outline. The
// work is done in x and y; z plays no part.
constexpr double kOutlineOnLine = 0.5;
constexpr double kOutlineTestStep = 10.0;

using OutlineSegment = std::pair<host::Point3d, host::Point3d>;

// Checks the distance along and across the line separately. For a line from (0,0) to (100,0) and p
// (100.4,0.3), t is 1.004 against a limit of 1.005 and the offset is 0.3, so p counts as on it.
bool OutlinePointOnLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A line this short has no direction to project on, and the divisions below would fail, so it
    // is treated as a point.
    if (length < 1e-9)
        return std::hypot(p.x - a.x, p.y - a.y) <= kOutlineOnLine;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
    if (t < -kOutlineOnLine / length || t > 1 + kOutlineOnLine / length)
        return false;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length <= kOutlineOnLine;
}

// The outline's pieces: lines, polyline segments and arcs (by their start, middle and end).
void OutlineSegmentsOf(const host::Entity& entity, std::vector<OutlineSegment>& segments)
{
    if (const auto* line = dynamic_cast<const host::Line*>(&entity)) {
        segments.emplace_back(line->Start(), line->End());
    } else if (const auto* path = dynamic_cast<const host::Polyline*>(&entity)) {
        for (int i = 0; i + 1 < path->NumVerts(); ++i)
            if (auto a = path->PointAt(i), b = path->PointAt(i + 1); a && b)
                segments.emplace_back(*a, *b);
        // With only two vertices the closing segment would retrace the single one and cancel it in
        // the crossing count.
        if (path->IsClosed() && path->NumVerts() > 2)
            if (auto a = path->PointAt(path->NumVerts() - 1), b = path->PointAt(0); a && b)
                segments.emplace_back(*a, *b);
    } else if (const auto* arc = dynamic_cast<const host::Arc*>(&entity)) {
        const auto start = arc->StartPoint(), end = arc->EndPoint();
        const auto from = arc->StartParam(), to = arc->EndParam();
        if (start && end && from && to)
            if (const auto middle = arc->PointAtParam((*from + *to) / 2)) {
                segments.emplace_back(*start, *middle);
                segments.emplace_back(*middle, *end);
            }
    }
}

// Whether p lies inside the closed outline the segments make (an odd number of crossings of the
// ray from p in +x).
bool OutlineHolds(const std::vector<OutlineSegment>& segments, const host::Point3d& p)
{
    bool inside = false;
    for (const auto& [a, b] : segments) {
        // The one-sided comparison counts a vertex shared by two segments once, and it skips
        // horizontal segments, so the division below has a nonzero divisor.
        if ((a.y > p.y) == (b.y > p.y))
            continue;
        const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > p.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

bool CPipeView_GetOutlinePortDirection(CPipeView*, host::ObjectId part, const host::Point3d& point,
                                       double& direction)
{
    std::wstring layer;
    std::vector<std::unique_ptr<host::Entity>> pieces;
    {
        const auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return false;
        layer = reference->Layer();
        (void)reference->Explode(pieces);
    }
    std::optional<double> gamma;
    std::vector<OutlineSegment> outline;
    for (const auto& piece : pieces) {
        if (host::EqualCaseless(piece->Layer(), KXHIDE_LAYER)) {
            OutlineSegmentsOf(*piece, outline);
            continue;
        }
        const auto* line = dynamic_cast<const host::Line*>(piece.get());
        // The first matching line wins, but the loop runs on because later pieces may still belong
        // to the outline.
        if (gamma || line == nullptr ||
            !(host::EqualCaseless(piece->Layer(), layer) || piece->Layer() == L"0") ||
            !OutlinePointOnLine(point, line->Start(), line->End()))
            continue;
        gamma = std::atan2(line->End().y - line->Start().y, line->End().x - line->Start().x);
    }
    // This is a success with direction untouched, so the caller must have set a usable value
    // beforehand.
    if (!gamma)
        return true;
    const double left = *gamma + std::numbers::pi / 2;
    if (outline.empty()) {
        direction = left;
        return true;
    }
    // For a line drawn along +x, left is pi/2 and the test point lies 10 above the port; outline
    // there gives pi/2, otherwise 3*pi/2. The result is not folded into one turn and can lie
    // between -pi/2 and 5*pi/2.
    const host::Point3d test{point.x + kOutlineTestStep * std::cos(left),
                             point.y + kOutlineTestStep * std::sin(left), 0};
    direction = OutlineHolds(outline, test) ? left : *gamma + 3 * std::numbers::pi / 2;
    return true;
}
