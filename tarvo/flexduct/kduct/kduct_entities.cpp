// Entity setters and styles of the flexible-duct engine over the duct engine's, the outline's
// edge lines, arm angles, symbol points and the size comparison.
#include "tarvo/flexduct/kduct/kduct_entities.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/symbols/group_styles.h"

#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <string>

namespace {

// The symbol triangle's height: 80 x sqrt(3).
constexpr double kTriangleHeight = 138.564064606;
// Half of the base of 160. With the height of 80 x sqrt(3) each slanted side is sqrt(80² +
// 138.56²) = 160 long, so the triangle is equilateral; changing one constant alone breaks that.
constexpr double kHalfBase = 80.0;
constexpr double kHalfBar = 60.0;

void SetEnds(host::Line& line, const host::Point3d& start, const host::Point3d& end)
{
    const host::Point3d ends[2] = {start, end};
    KDuctCore_SetLine(line, ends);
}

// A visible outline line: its ends, the layer when given, and weight, colour and linetype
// ByBlock so that the block reference decides them.
void DrawOutlineLine(host::Line& line, const host::Point3d& start, const host::Point3d& end,
                     const wchar_t* layer)
{
    SetEnds(line, start, end);
    // Without a layer the line stays on the one it already has. The setters' results are dropped,
    // so a refused layer does not stop the remaining styles.
    if (layer != nullptr)
        (void)line.SetLayer(layer);
    (void)line.SetLineWeight(host::LineWeight::ByBlock);
    (void)line.SetColorIndex(0);
    (void)line.SetLinetype(L"ByBlock");
}

host::Point3d Moved(const host::Point3d& p, double dx, double dy)
{
    return host::Point3d(p.x + dx, p.y + dy, p.z);
}

}  // namespace

int KDuctCore_SetArc(host::Arc& arc, const host::Point3d& centre, double radius,
                     double startAngleRad, double endAngleRad)
{
    DuctCore_SetArc(arc, centre, radius, startAngleRad, endAngleRad);
    return 0;
}

int KDuctCore_SetCircle(host::Circle& circle, const host::Point3d& centre, double radius)
{
    DuctCore_SetCircle(circle, centre, radius);
    return 0;
}

int KDuctCore_SetLine(host::Line& line, const host::Point3d (&points)[2])
{
    DuctCore_SetLine(line, points[0], points[1]);
    return 0;
}

int KDuctCore_SetPoint(host::PointEntity& point, const host::Point3d& position)
{
    DuctCore_SetPoint(point, position);
    return 0;
}

int KDuctCore_SetGroupColor(host::Entity& entity)
{
    DuctCore_SetGroupColor(entity);
    return 0;
}

int KDuctCore_SetGroupLayer(int mode, host::Entity& entity, const std::wstring& layerName,
                            host::ObjectId layerId)
{
    constexpr int kByName = 0;
    constexpr int kById = 1;
    // Only 1 selects the id; a mode such as 7 is passed on as 0, by name.
    DuctCore_SetGroupLayer(entity, mode == kById ? kById : kByName, layerName, layerId);
    return 0;
}

void KDuctCore_SetGroupLinetype(host::Entity& entity, long long lineKind, int weightClass)
{
    DuctCore_SetGroupLinetype(entity, lineKind, weightClass);
}

void KDuctCore_SetHiddenEdgeLine(int type, host::Line& line, const host::Point3d (&q)[10])
{
    static constexpr int kEnds[4][2] = {{1, 4}, {3, 6}, {1, 3}, {4, 6}};
    if (type >= 0 && type <= 3) {
        SetEnds(line, q[kEnds[type][0]], q[kEnds[type][1]]);
        (void)line.SetLayer(KXHIDE_LAYER);
    } else {
        // Both ends on q0 give a line of no length, so the entity still exists but draws no edge.
        SetEnds(line, q[0], q[0]);
        (void)line.SetLayer(KXSHELTER_LAYER);
    }
    (void)line.SetLineWeight(host::LineWeight::W000);
}

void KDuctCore_SetEdgeLine(int type, host::Line& line, const host::Point3d (&q)[10], int,
                           const wchar_t* layer)
{
    // The type numbers differ from those of KDuctCore_SetHiddenEdgeLine: q1-q4 is type 1 here and
    // type 0 there.
    static constexpr int kEnds[4][2] = {{7, 9}, {1, 4}, {3, 6}, {2, 5}};
    if (type < 0 || type > 3)
        return;
    DrawOutlineLine(line, q[kEnds[type][0]], q[kEnds[type][1]], layer);
}

void KDuctCore_SetEdgeLineByKind(int type, host::Line& line, int kind, const host::Point3d& centre,
                                 const host::Point3d (&points)[7], int, const wchar_t* layer)
{
    static constexpr int kEnds[5][2] = {{0, 1}, {0, 2}, {1, 2}, {3, 4}, {5, 6}};
    const bool sideKind = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    // This test also guards the table below, which has rows for types 0 to 4 only. For kind 3,
    // type 2 is drawn while type 3 is parked.
    if (type < 0 || type > 4 || (type >= 3 && !sideKind)) {
        SetEnds(line, centre, centre);
        (void)line.SetLineWeight(host::LineWeight::W000);
        (void)line.SetLayer(KXSHELTER_LAYER);
        // A parked line keeps its former colour and linetype, since the ByBlock styles are set
        // only for drawn lines.
        return;
    }
    DrawOutlineLine(line, points[kEnds[type][0]], points[kEnds[type][1]], layer);
}

int KDuctCore_GetArmAngle(int arm, host::Point3d a, host::Point3d b, host::Point3d (&starts)[3],
                          host::Point3d (&ends)[3], double (&angles)[3])
{
    // The points arrive by value, so swapping them for the arm does not change the caller's own
    // points.
    return DuctCore_SetArmEnds(arm, a, b, starts, ends, angles);
}

int KDuctCore_ProjectPointsOnLine(const host::Line& line, host::Point3d& a, host::Point3d& b)
{
    // Folds every nonzero result of the duct engine into 1.
    return DuctCore_ProjectPointsOnLine(line.Start(), line.End(), a, b) == 0 ? 0 : 1;
}

int KDuctCore_IsPointOnFittingOutline(host::ObjectId reference, const host::Point3d& point)
{
    return DuctCore_IsPointOnFittingOutline(reference, point, 0);
}

void KDuctCore_CalcSymbolPoints(int kind, int sideFlag, double, double, double length,
                                const host::Point3d& base, host::Point3d& p1, host::Point3d& p2,
                                host::Point3d& p3, host::Point3d& p4, host::Point3d& c,
                                host::Point3d& d, host::Point3d& e)
{
    // Distance of the bar beyond the triangle's base: length 200 gives 200 - 138.56 = 61.44. A
    // length below the height makes it negative and puts the bar inside the triangle.
    const double barFromTip = length - kTriangleHeight;
    if (sideFlag != 0) {
        p4 = base;
        p1 = Moved(p4, kTriangleHeight, 0);
        p2 = Moved(p1, 0, kHalfBase);
        p3 = Moved(p1, 0, -kHalfBase);
        // With the base at x = 0 and length 200, p1 lies at 138.56 and the bar at 200, the full
        // length from p4.
        c = Moved(p1, barFromTip, 0);
    } else {
        p1 = base;
        // p2, p3 and p4 are read here before they are written, so on this path the caller must
        // have set them.
        p2 = Moved(p2, 0, kHalfBase);
        p3 = Moved(p3, 0, -kHalfBase);
        p4 = Moved(p4, kTriangleHeight, 0);
        c = Moved(p1, -barFromTip, 0);
    }
    d = Moved(c, 0, kHalfBar);
    e = Moved(c, 0, -kHalfBar);
    // The shift comes after d and e are derived from c, so the whole symbol moves as one. With
    // base x = 1000 and length 200, c.x is 938.56; all points move by -938.56 and p1 ends at
    // 61.44.
    if (sideFlag == 0 && kind != 0 && kind != 3) {
        // Taken before the loop because c is itself among the points moved.
        const double shift = -c.x;
        for (host::Point3d* point : {&p1, &p2, &p3, &p4, &c, &d, &e})
            point->x += shift;
    }
}

// The comparison is strict, so equal sizes give 0: with the flag set, 400 x 200 against 320 x 250
// is 80000 on both sides. c and f count only with the flag clear, the other four only with it set.
void KDuctCore_IsSizeSmaller(int flag, double a, double b, double c, double d, double e, double f,
                             int& out)
{
    out = 0;
    if (flag != 0)
        out = a * b < d * e ? 1 : 0;
    else
        out = c < f ? 1 : 0;
}

void KDuctCore_TrimDecimalText(std::wstring& text, bool integerOnly)
{
    DuctCore_TrimDecimalText(text, integerOnly);
}
