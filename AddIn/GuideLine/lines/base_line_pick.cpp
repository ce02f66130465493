// Base lines picked in the drawing.
#include "AddIn/GuideLine/lines/base_line_pick.h"

#include "kxcomn/data/esg_geometry.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/xline.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <limits>

namespace guideline {

namespace {

// In drawing units; ReadBaseLine ignores a polyline segment at this distance or more from the
// pick.
constexpr double kNearestSegmentLimit = 100.0;

// Measured in plan to the foot of the perpendicular on the extended line, so a pick beyond the end
// of a-b can still give 0.
double DistanceToInfiniteLine(const host::Point3d& point, const host::Point3d& a,
                              const host::Point3d& b)
{
    kxcomn::esg::Point p{point.x, point.y}, foot{};
    kxcomn::esg::Line line{{a.x, a.y}, {b.x, b.y}};
    Esg_project_p2l(&p, &line, &foot);
    return std::hypot(foot.x - p.x, foot.y - p.y);
}

// Carries a point from the coordinates of a nested entity into those of the drawing. z is dropped
// only afterwards, because a tilted transform lets z affect x and y.
host::Point3d Transformed(host::Point3d point, const host::Matrix3d& xform)
{
    point.TransformBy(xform);
    return host::Point3d(point.x, point.y, 0.0);
}

}  // namespace

// Built from the view's centre and height; VSMIN and VSMAX serve only for the ratio of width to
// height.
AreaRect GetViewRect()
{
    const double h = host::GetVarReal(L"VIEWSIZE");
    const host::Point3d low = host::GetVarPoint(L"VSMIN");
    const host::Point3d high = host::GetVarPoint(L"VSMAX");
    // With VIEWSIZE 100 and a screen area of 400 by 200 the width is 100 * 400 / 200 = 200. An
    // area without height would divide by zero, so the view is then taken as square.
    const double w = high.y - low.y > 0.0 ? h * (high.x - low.x) / (high.y - low.y) : h;
    const host::Point3d centre = host::GetVarPoint(L"VIEWCTR");
    return AreaFromCorners(host::Point3d(centre.x - w / 2, centre.y - h / 2, 0),
                           host::Point3d(centre.x + w / 2, centre.y + h / 2, 0));
}

// Tries line, infinite line and polyline in turn; anything else gives a default BaseLine. The pick
// is used only to choose a polyline segment and is compared with transformed points, so it must be
// in the same coordinates as they are after xform.
BaseLine ReadBaseLine(host::ObjectId entity, const host::Point3d& pick, const host::Matrix3d& xform)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    if (auto line = db->OpenForRead<host::Line>(entity))
        return {BaseLineKind::Line, Transformed(line->Start(), xform),
                Transformed(line->End(), xform)};
    if (auto xline = db->OpenForRead<host::Xline>(entity)) {
        const host::Point3d base = xline->BasePoint();
        // The second point lies one unit along the direction and is transformed like the first, so
        // the line follows the rotation of the block it is nested in.
        return {BaseLineKind::Infinite, Transformed(base, xform),
                Transformed(base + xline->UnitDir(), xform)};
    }
    auto polyline = db->OpenForRead<host::Polyline>(entity);
    if (!polyline)
        return {};
    // Stays the result when no segment comes within the limit.
    BaseLine nearest{BaseLineKind::TooFar, {}, {}};
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i + 1 < polyline->NumVerts(); ++i) {
        // One arc rejects the whole polyline, even if a straight segment before it was already
        // found near.
        if (polyline->SegmentType(i) == host::Polyline::SegType::Arc)
            return {BaseLineKind::TooFar, {}, {}};
        auto a = polyline->PointAt(i);
        auto b = polyline->PointAt(i + 1);
        if (!a || !b)
            continue;
        const host::Point3d p1 = Transformed(*a, xform), p2 = Transformed(*b, xform);
        const double distance = DistanceToInfiniteLine(pick, p1, p2);
        // Both tests are strict, so the first of equally near segments wins.
        if (distance < kNearestSegmentLimit && distance < best) {
            best = distance;
            nearest = {BaseLineKind::PolylineSegment, p1, p2};
        }
    }
    return nearest;
}

// Repeats until a usable line is picked, a keyword is given or the user ends the prompt. Callers
// therefore never receive a NotALine or TooFar result marked as Picked.
PickedBaseLine PromptBaseLine(const std::wstring& prompt, const std::wstring& keywords)
{
    host::PromptOptions options{prompt};
    options.keywords = keywords;
    while (true) {
        const auto answer = host::PickNested(options);
        // Accepted only when the caller offered keywords; otherwise it falls through and ends the
        // prompt like a cancel.
        if (answer.status == host::Status::Keyword && !keywords.empty())
            return {PickOutcome::Keyword, {}, {}, answer.keyword};
        if (answer.status == host::Status::Error)
            continue;  // a miss asks again
        if (answer.status != host::Status::Normal)
            return {};
        const BaseLine line =
            ReadBaseLine(answer.value.entity, answer.value.point, answer.value.xform);
        if (line.kind == BaseLineKind::NotALine) {
            host::Print(L"\n線分又はポリラインを選択して下さい");
            continue;
        }
        // Asks again without a message, unlike an entity of the wrong kind.
        if (line.kind == BaseLineKind::TooFar)
            continue;
        return {PickOutcome::Picked, line, answer.value.entity, {}};
    }
}

}  // namespace guideline
