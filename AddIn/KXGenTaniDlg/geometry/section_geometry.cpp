/*
 * Measures sections under an angle and tests a new section against existing ones.
 * GetRotatedExtents turns an outline into the section's own frame, boxes it there and turns the
 * two corners back. The overlap tests complement each other: vertices of others inside the new
 * outline, crossings of one side with others, and a point inside another section. Two of them rest
 * on IsPointInOutline, which hands the outline to the shape library as a temporary list of lines.
 */
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"

#include "ductform/geom/point_in_outline.h"
#include "kxcomn/data/numeric_helpers.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"

#include <cmath>

namespace gentani {

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    if (from.x == to.x && from.y == to.y)
        return 0.0;
    // atan2 answers between -180 and 180, and the helper brings that into 0 to 360: straight down
    // is -90 and becomes 270.
    return KXComn_AngleAptitude(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / M_PI);
}

// Positive angles turn counter-clockwise: (1,0) about the origin by 90 gives (0,1).
host::Point3d TurnedAbout(const host::Point3d& centre, const host::Point3d& point, double angleDeg)
{
    const double rad = angleDeg * M_PI / 180.0;
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    return {centre.x + dx * std::cos(rad) - dy * std::sin(rad),
            centre.y + dx * std::sin(rad) + dy * std::cos(rad), point.z};
}

int GetRotatedExtents(host::ObjectId sectionId, double angleDeg, host::Point3d& outMin,
                      host::Point3d& outMax)
{
    if (angleDeg == 0.0) {
        auto entity = host::OpenForRead<host::Entity>(sectionId);
        if (!entity)
            return -1;
        auto box = entity->GeomExtents();
        if (!box)
            return -1;
        outMin = box->Min(), outMax = box->Max();
        return 0;
    }
    PointList vertices;
    if (GetOutlineVertices(sectionId, vertices) < 0 || vertices.empty())
        return -1;
    // The outline is turned about its first vertex into the section's own frame; its straight
    // sides make the box of its vertices the box of the outline.
    const double angle = KXComn_AngleAptitude(angleDeg);
    const host::Point3d& first = vertices.front();
    host::Extents3d box;
    for (const host::Point3d& vertex : vertices)
        box.AddPoint(TurnedAbout(first, vertex, -angle));
    // Lower left and upper right hold only in the turned frame. A box 2000 by 1000 at angle 90
    // with its first vertex at (0,0) gives outMin (0,0) and outMax (-1000,2000), so callers cannot
    // expect outMin.x to be the smaller.
    outMin = TurnedAbout(first, box.Min(), angle);
    outMax = TurnedAbout(first, box.Max(), angle);
    return 0;
}

bool IsPointInOutline(const PointList& outline, const host::Point3d& point)
{
    if (outline.size() < 3)
        return false;
    KXGroup* group = nullptr;
    KXGroup* last = nullptr;  // appended after directly: no walk over the list per side
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const host::Point3d& start = outline[i];
        // The modulo joins the last point to the first, which closes the outline.
        const host::Point3d& end = outline[(i + 1) % outline.size()];
        KXEntity side{};
        side.kind = ductform::kKindLine;
        side.value[0] = start.x, side.value[1] = start.y;
        side.value[3] = end.x, side.value[4] = end.y;
        KXGroup* added = KXGrpAppendEntity(last, &side);
        if (added == nullptr)
            break;
        if (group == nullptr)
            group = added;
        last = added;
    }
    bool inside = group != nullptr;
    // 0 is the library's answer for inside; the loop ends at the first ray that says otherwise.
    for (int ray = 1; inside && ray <= 3; ++ray)
        inside = KXInsidePnt(1, ray, group, point.x, point.y) == 0;
    // The list belongs to this function and is freed after the test, whatever the answer.
    KXFreeGroup(&group);
    return inside;
}

// Looks at vertices only. Two long sections crossing like a plus sign have no vertex inside each
// other, and only the crossing test finds them.
bool EnclosesOtherSection(host::ObjectIdList sectionIds, PointList outline)
{
    PointList vertices;
    for (const host::ObjectId id : sectionIds) {
        if (id.IsNull() || GetOutlineVertices(id, vertices) < 0)
            continue;
        for (const host::Point3d& vertex : vertices)
            if (IsPointInOutline(outline, vertex))
                return true;
    }
    return false;
}

int CountCrossingsWithSections(host::ObjectIdList sectionIds, const host::Point3d& from,
                               const host::Point3d& to)
{
    const host::Line side(from, to);
    for (const host::ObjectId id : sectionIds) {
        if (id.IsNull())
            continue;
        auto polyline = host::OpenForRead<host::Polyline>(id);
        if (!polyline)
            continue;
        std::vector<host::Point3d> crossings;
        // Neither operand is extended, so only crossings on the segment itself count. The first
        // section crossed ends the search: two crossings there and two with a later one give 2,
        // not 4.
        if (host::IntersectWith(side, *polyline, host::Intersect::OnBothOperands, crossings) ==
                host::Status::Ok &&
            !crossings.empty())
            return static_cast<int>(crossings.size());
    }
    return 0;
}

// Catches a new section lying wholly inside an existing one, where no sides cross. The vertex
// query must answer exactly 1 here, while EnclosesOtherSection accepts any answer from 0 up.
bool IsPointInOtherSection(host::ObjectIdList sectionIds, const host::Point3d& point)
{
    PointList vertices;
    for (const host::ObjectId id : sectionIds)
        if (!id.IsNull() && GetOutlineVertices(id, vertices) == 1 &&
            IsPointInOutline(vertices, point))
            return true;
    return false;
}

}  // namespace gentani
