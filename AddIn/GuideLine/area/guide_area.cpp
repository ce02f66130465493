// Finding, extending, testing and clipping against the construction area.
#include "AddIn/GuideLine/area/guide_area.h"

#include "kxcomn/data/esg_geometry.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace guideline {

namespace {

// Supplies the rectangle that construction lines are held to and the tests and clipping against
// it. The rectangle is either the area the user specified or the one read from a frame block in
// model space; both live in function statics until ForgetAreas sets them back to zero.
// GetDrawingArea picks between them and also returns the version widened by the outside distance.
// Corner order matters throughout: lower left, lower right, upper right, upper left, as
// AreaFromCorners builds it.
constexpr wchar_t kFrameBlock[] = L"KX_WAKU";
constexpr double kOnSideTolerance = 0.5;

kxcomn::esg::Point Flat(const host::Point3d& p)
{
    return {p.x, p.y};
}

// Holds the last frame that was read, so it still answers when a later search of the drawing finds
// none.
AreaRect& FrameArea()
{
    static AreaRect frame{};
    return frame;
}

// The frame polyline of the first KX_WAKU reference in model space; none when the first such
// reference has no four-vertex polyline (the walk stops there all the same).
std::optional<AreaRect> ReadFrame(host::Database& db)
{
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return std::nullopt;
    for (host::ObjectId id : space->EntityIds()) {
        auto ref = db.OpenForRead<host::BlockReference>(id);
        if (!ref)
            continue;
        auto block = db.OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        if (!block || host::CompareCaseless(block->Name(), kFrameBlock) != 0)
            continue;
        const host::Matrix3d xform = ref->BlockTransform();
        for (host::ObjectId inner : block->EntityIds()) {
            auto outline = db.OpenForRead<host::Polyline>(inner);
            if (!outline || outline->NumVerts() != 4)
                continue;
            AreaRect rect{};
            for (int i = 0; i < 4; ++i) {
                auto point = outline->PointAt(i);
                if (!point)
                    return std::nullopt;
                host::Point3d corner = *point;
                // The vertices are in the block's own coordinates; the reference's transform
                // brings them into the drawing, and the z is then dropped.
                corner.TransformBy(xform);
                rect[i] = host::Point3d(corner.x, corner.y, 0.0);
            }
            return rect;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Returned by reference so that callers can set the area in place; until then its four corners lie
// at the origin.
AreaRect& SpecifiedArea()
{
    static AreaRect area{};
    return area;
}

void ForgetAreas()
{
    SpecifiedArea() = AreaRect{};
    FrameArea() = AreaRect{};
}

AreaRect AreaFromCorners(const host::Point3d& a, const host::Point3d& b)
{
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {host::Point3d(x0, y0, 0), host::Point3d(x1, y0, 0), host::Point3d(x1, y1, 0),
            host::Point3d(x0, y1, 0)};
}

double OutsideDistance(const GuideSettings& settings)
{
    // The limit applies to the setting before scaling. A length of 10 with a drawing scale of 100
    // gives 1000, while 0.1 gives 0 at any scale.
    if (settings.m_outsideLength <= 0.1)
        return 0.0;
    return settings.m_outsideLength * DrawingScale();
}

// Moves the corners outward by e and relies on their order: a rectangle from (0,0) to (100,50)
// with e = 10 becomes (-10,-10) to (110,60).
AreaRect ExtendArea(const AreaRect& rect, double e)
{
    AreaRect out = rect;
    out[0] += host::Vector3d(-e, -e, 0);
    out[1] += host::Vector3d(e, -e, 0);
    out[2] += host::Vector3d(e, e, 0);
    out[3] += host::Vector3d(-e, e, 0);
    return out;
}

DrawingArea GetDrawingArea(const GuideSettings& settings)
{
    AreaRect taken{};
    if (settings.m_areaPriority != 0) {
        taken = SpecifiedArea();
    } else {
        if (host::Database* db = host::WorkingDatabase()) {
            if (auto frame = ReadFrame(*db))
                FrameArea() = *frame;
        }
        taken = FrameArea();
    }
    return {ExtendArea(taken, OutsideDistance(settings)), taken};
}

// Line kind 2 is exempt and never counts as outside. A point exactly on an edge is inside, and
// only corners 0, 1 and 2 are read, which presumes sides parallel to the axes.
bool IsOutsideArea(const GuideSettings& settings, const host::Point3d& point, const AreaRect& plain)
{
    if (settings.m_lineKind == 2)
        return false;
    return point.x < plain[0].x || point.x > plain[1].x || point.y < plain[0].y ||
           point.y > plain[2].y;
}

std::optional<Segment> ClipLineToRect(const host::Point3d& p, const host::Point3d& q,
                                      const AreaRect& rect)
{
    kxcomn::esg::Line line{Flat(p), Flat(q)};
    std::vector<kxcomn::esg::Point> found;
    for (int i = 0; i < 4; ++i) {
        kxcomn::esg::Line side{Flat(rect[i]), Flat(rect[(i + 1) % 4])};
        kxcomn::esg::Point crossing{};
        if (Esg_inter_l2l(&line, &side, &crossing) != 1)
            continue;
        if (Esg_check_onPnt(&side, &crossing, kOnSideTolerance) != 1)
            continue;
        // A line through a corner meets two sides at one point. The diagonal of a square gives
        // four hits, which must shrink to two or the count test below would reject it.
        const bool seen = std::any_of(found.begin(), found.end(), [&](const auto& f) {
            return std::abs(f.x - crossing.x) < kOnSideTolerance &&
                   std::abs(f.y - crossing.y) < kOnSideTolerance;
        });
        if (!seen)
            found.push_back(crossing);
    }
    if (found.size() != 2)
        return std::nullopt;
    // The ends come in the order of the sides, not from p to q: a line drawn downwards across the
    // bottom and top sides starts at the bottom.
    return Segment{host::Point3d(found[0].x, found[0].y, 0),
                   host::Point3d(found[1].x, found[1].y, 0)};
}

// Uses the specified area whatever the area priority says, and hands the segment back unchanged
// when the line does not cross the rectangle at two points.
Segment ClipToSpecifiedArea(const GuideSettings& settings, const Segment& segment)
{
    auto clipped = ClipLineToRect(segment.start, segment.end, SpecifiedArea());
    if (!clipped)
        return segment;
    const double e = OutsideDistance(settings);
    const host::Vector3d along = clipped->end - clipped->start;
    const double length = along.Length();
    // The length test keeps the division below from dividing by zero. A clipped line from (0,0) to
    // (100,0) with e = 10 gets a step of (10,0) and runs from -10 to 110.
    if (e > 0.1 && length > 0.0) {
        const host::Vector3d step = along * (e / length);
        clipped->start -= step;
        clipped->end += step;
    }
    return *clipped;
}

}  // namespace guideline
