// The shape of an exploded multileader (leader segment, content outline) and the segment and
// outline tests of its placement, through the host's intersection of temporary lines.
#include "kxcomn/data/detail/mleader_outline.h"
#include "kxcomn/data/plane_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/mtext_corners.h"
#include "host/db/entities/polyline.h"

#include <cmath>

namespace kxcomn::mleader {
namespace {

constexpr double kMatchTolerance = 0.001;

// Placement is judged in plan: every point is taken at z 0.
host::Point3d Flatten(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The text's corners widened by margin along its own axes, in the order top-left, bottom-left,
// bottom-right, top-right.
Outline TextBox(const host::MText& text, double margin)
{
    auto corners = host::BoundingCorners(text);
    if (!corners)
        return {};
    const host::Vector3d along = text.Direction() * margin;
    const host::Vector3d up = text.Normal().CrossProduct(text.Direction()) * margin;
    return {Flatten(corners->topLeft - along + up), Flatten(corners->bottomLeft - along - up),
            Flatten(corners->bottomRight + along - up), Flatten(corners->topRight + along + up)};
}

}  // namespace

Outline ExtentsCorners(const host::Entity& entity)
{
    auto extents = entity.GeomExtents();
    if (!extents)
        return {};
    const host::Point3d& lo = extents->Min();
    const host::Point3d& hi = extents->Max();
    return {{lo.x, lo.y, 0.0}, {hi.x, lo.y, 0.0}, {hi.x, hi.y, 0.0}, {lo.x, hi.y, 0.0}};
}

LeaderShape ReadLeaderShape(const host::MLeader& leader, const Pieces& pieces, double arrowSize,
                            double margin, bool allContent)
{
    LeaderShape shape;
    host::Point3d first, last;
    const auto& leaders = leader.Leaders();
    if (!leaders.empty() && !leaders.front().lines.empty() &&
        !leaders.front().lines.front().vertices.empty()) {
        first = leaders.front().lines.front().vertices.front();
        last = leaders.front().landingPoint;
    }
    const double a3 = kxcomn::DirectionDeg(first, last);
    const double d3 = first.DistanceTo(last);
    const host::ObjectId arrowBlock = leader.ArrowBlockId();
    const bool text = leader.ContentKind() == host::MLeaderContent::MText;
    bool leaderFound = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const host::Entity* piece = pieces[i].get();
        if (auto* line = host::Cast<host::Polyline>(piece); line != nullptr && !leaderFound) {
            auto start = line->PointAt(0);
            auto end = line->PointAt(1);
            if (line->NumVerts() == 2 && start && end &&
                std::abs(kxcomn::DirectionDeg(*start, *end) - a3) <= kMatchTolerance &&
                std::abs(start->DistanceTo(*end) + arrowSize - d3) <= kMatchTolerance) {
                shape.p = Flatten(*start);
                shape.s = Flatten(*end);
                leaderFound = true;
            }
            continue;
        }
        if (!allContent && shape.contentPiece >= 0)
            continue;
        Outline outline;
        if (auto* mtext = host::Cast<host::MText>(piece); text && mtext != nullptr) {
            outline = TextBox(*mtext, margin);
            if (!outline.empty())
                shape.contentHeight = mtext->TextHeight();
        } else if (auto* block = host::Cast<host::BlockReference>(piece);
                   !text && block != nullptr) {
            // The arrowhead is a reference too, to the arrow block; it is not content.
            if (!arrowBlock.IsNull() && block->ReferencedBlockId() == arrowBlock)
                continue;
            outline = ExtentsCorners(*block);
            if (!outline.empty())
                shape.contentHeight = outline[2].y - outline[0].y;
        }
        if (outline.empty())
            continue;
        if (shape.contentPiece < 0)
            shape.contentPiece = static_cast<int>(i);
        shape.content.insert(shape.content.end(), outline.begin(), outline.end());
    }
    return shape;
}

bool SegmentsMeet(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                  const host::Point3d& d, host::Point3d* first)
{
    const host::Point3d fa = Flatten(a), fb = Flatten(b), fc = Flatten(c), fd = Flatten(d);
    // A point-long edge (a flat box's side) crosses nothing its neighbours do not.
    if (fa.IsEqualTo(fb) || fc.IsEqualTo(fd))
        return false;
    const host::Line one(fa, fb);
    const host::Line other(fc, fd);
    std::vector<host::Point3d> points;
    if (host::IntersectWith(one, other, host::Intersect::OnBothOperands, points) !=
            host::Status::Ok ||
        points.empty())
        return false;
    if (first != nullptr)
        *first = points.front();
    return true;
}

namespace {

template <class Visit>
bool AnyEdge(const Outline& outline, Visit&& visit)
{
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (visit(outline[i], outline[(i + 1) % n]))
            return true;
    }
    return false;
}

}  // namespace

bool SegmentMeetsOutline(const host::Point3d& a, const host::Point3d& b, const Outline& outline)
{
    return AnyEdge(outline, [&](const host::Point3d& c, const host::Point3d& d) {
        return SegmentsMeet(a, b, c, d);
    });
}

bool OutlinesMeet(const Outline& one, const Outline& other)
{
    return AnyEdge(one, [&](const host::Point3d& a, const host::Point3d& b) {
        return SegmentMeetsOutline(a, b, other);
    });
}

bool LiesInside(const Outline& inner, const Outline& outer)
{
    if (inner.empty())
        return false;
    const host::Vector3d ray(100000.0, 123456.0, 0.0);
    for (const host::Point3d& p : inner) {
        int crossings = 0;
        AnyEdge(outer, [&](const host::Point3d& c, const host::Point3d& d) {
            crossings += SegmentsMeet(p, p + ray, c, d) ? 1 : 0;
            return false;
        });
        if (crossings != 1)
            return false;
    }
    return true;
}

}  // namespace kxcomn::mleader
