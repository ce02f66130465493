// The braces of ceiling, wall and floor supports: a knee brace across the route from low on the
// wall, or an upper and a lower brace lying flat from the wall along the route, for a wall
// support; a brace on each side slanting along the route for ceiling and floor supports. Each
// brace is cut at its ends and its record keeps the cuts.
#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_sizes.h"
#include "AddIn/KxSupport/route/route_end_points.h"

#include <cmath>
#include <vector>

namespace kxsupport {

namespace {

constexpr int kWall = 2;
constexpr int kCeiling = 1;

const host::Vector3d kAcross{0.0, 1.0, 0.0};
const host::Vector3d kDown{0.0, 0.0, -1.0};

bool WallToTheRight(const MemberBuild& build)
{
    const auto& points = build.placement.points;
    return PointSide(points[PlacementRecord::kOrigin], points[PlacementRecord::kDirection],
                     points[PlacementRecord::kWallPoint]) == 1;
}

// One brace from the wall under the duct's far side, in the vertical plane across the route.
bool BuildKneeBrace(MemberBuild& build, double a)
{
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kDiagonalSpec];
    double right = 0.0;
    double left = 0.0;
    (void)HangerClearances(build.route, def, spec, build.placement, right, left, 2);
    const double cd = IsRatioParameter(def.parameters, L"CD")
                          ? ProfileSize(def, spec, L"CD", 1, false)
                          : build.Parameter(L"CD");
    const double cb = build.Parameter(L"CB");
    const double t = -std::fabs(build.Parameter(L"T"));
    const double low = build.Size(def.specs[kLowerSpec], 1, false);
    const double own = build.Size(spec, 1, false);
    host::Point3d routeStart;
    host::Point3d routeEnd;
    if (!RouteEndPoints(build.route, routeStart, routeEnd))
        return false;
    const bool wallRight = WallToTheRight(build);
    host::Point3d pR = PolarPoint(build.Origin(), a - kHalfPi, wallRight ? right : right - cb);
    host::Point3d pL = PolarPoint(build.Origin(), a + kHalfPi, wallRight ? left - cb : left);
    (void)ShiftByMembers(pR, true, a, def, spec, 0);
    (void)ShiftByMembers(pL, true, a, def, spec, 0);
    host::Point3d& wall = wallRight ? pR : pL;
    host::Point3d& far = wallRight ? pL : pR;
    const double wallZ = def.routeElevation - low / 2.0 + t;
    const double farZ = def.routeElevation - cd;
    wall.z = wallZ;
    far.z = farZ;
    // The far end comes back by the brace's slanted half width, measured from the wall end's
    // lower edge; a brace that lies level there has no slant to take back.
    wall.z = wallZ - SlantEdgeDrop(wall, far, own);
    if (wall.z != far.z) {
        const double halfWidth = SlantHalfWidth(wall, far, own);
        far = AtHeight(PolarPoint(far, wallRight ? a - kHalfPi : a + kHalfPi, halfWidth), farZ);
    }
    wall.z = wallZ;
    const int wallEnd = wallRight ? kCutStart : kCutEnd;
    std::vector<EndCut> cuts{{wall, kAcross, wallEnd}};
    if (spec.endCut == 1)
        cuts.push_back({far, kDown, wallRight ? kCutEnd : kCutStart});
    host::ObjectId id;
    return build.Place(pR, pL, build.Style(spec.role), spec, spec.rotation, spec.mirror, kBraceText,
                       id, cuts);
}

// The upper (right member) and lower (left member) braces lying flat from the wall to a point
// further along the route.
bool BuildPlanBraces(MemberBuild& build, double a)
{
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kDiagonalSpec];
    const MemberSpec& upper = def.specs[kUpperSpec];
    const double t = build.Parameter(L"T");
    const double l = build.Parameter(L"L");
    const bool wallRight = WallToTheRight(build);
    auto brace = [&](bool isUpper) {
        double right = 0.0;
        double left = 0.0;
        (void)HangerClearances(build.route, def, upper, build.placement, right, left, 2);
        (wallRight ? left : right) -= kBraceGap;
        host::Point3d pR = PolarPoint(build.Origin(), a - kHalfPi, right);
        host::Point3d pL = PolarPoint(build.Origin(), a + kHalfPi, left);
        const host::Vector3d across{pL.x - pR.x, pL.y - pR.y, 0.0};
        const int side = isUpper ? 1 : 2;
        const double k = build.Size(def.specs[isUpper ? kUpperSpec : kLowerSpec], 1, false);
        const double s1 = build.Size(spec, side, true);
        const double s0 = build.Size(spec, side, false);
        double d = (k + kBraceGap) * (s1 / 2.0 + t) / (l + def.routeWidth);
        d += t >= 0.0 ? k / 2.0 : -k / 2.0;
        host::Point3d& wall = wallRight ? pR : pL;
        host::Point3d& far = wallRight ? pL : pR;
        wall = PolarPoint(wall, a + kPi, t);
        far = PolarPoint(far, a, d);
        const double z = isUpper ? def.routeElevation + def.routeHeight + k + s0 / 2.0
                                 : def.routeElevation - k - s0 / 2.0;
        pR.z = z;
        pL.z = z;
        std::vector<EndCut> cuts{{wall, across, wallRight ? kCutStart : kCutEnd}};
        if (spec.endCut == 1)
            cuts.push_back({far, across, wallRight ? kCutEnd : kCutStart});
        host::ObjectId id;
        return build.Place(pR, pL, build.Style(isUpper ? spec.rightMember : spec.leftMember), spec,
                           isUpper ? spec.rightRotation : spec.leftRotation,
                           isUpper ? spec.rightMirror : spec.leftMirror, kBraceText, id, cuts);
    };
    if (!IsBlank(spec.rightMember) && !brace(true))
        return false;
    if (!IsBlank(spec.leftMember) && !brace(false))
        return false;
    return true;
}

// A brace on each side slanting along the route from the ceiling or upper level down to the
// lower member.
bool BuildSlantBraces(MemberBuild& build, double a)
{
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kDiagonalSpec];
    const MemberSpec& side = def.specs[kSideSpec];
    const MemberSpec& upper = def.specs[kUpperSpec];
    const MemberSpec& lower = def.specs[kLowerSpec];
    const double e = def.routeElevation;
    const double h = def.routeHeight;
    const double m = build.Parameter(L"M");
    const double l = build.Parameter(L"L");
    const double n = build.Parameter(L"N");
    const double t = build.Parameter(L"T");
    const double low = build.Size(lower, 1, false);
    const CdExtensions cd = build.Extensions();
    const bool ceiling = def.direction == kCeiling;
    double right = 0.0;
    double left = 0.0;
    (void)HangerClearances(build.route, def, spec, build.placement, right, left, 4);
    auto brace = [&](int sideIndex) {
        const bool isRight = sideIndex == 1;
        const double clearance = (isRight ? right : left) + build.Size(spec, sideIndex, true) / 2.0;
        const host::Point3d q =
            PolarPoint(build.Origin(), isRight ? a - kHalfPi : a + kHalfPi, clearance);
        const double own = build.Size(spec, sideIndex, false);
        const double g = build.Size(side, sideIndex, true);
        const double d = g / 2.0 + (g + kBraceGap) * (own / 2.0 + t) / (l + h);
        // The end at the ceiling (or the floor) goes back by T, the other forward by d.
        host::Point3d top = PolarPoint(q, ceiling ? a + kPi : a, ceiling ? t : d);
        host::Point3d bottom = PolarPoint(q, ceiling ? a : a + kPi, ceiling ? d : t);
        const double lowered = build.Parameter(isRight ? L"LB" : L"LA");
        const double topCut = isRight ? cd.ceilingRight : cd.ceilingLeft;
        const double bottomRun = isRight ? cd.lowerRight : cd.lowerLeft;
        if (m != 0.0) {
            top.z = e + m - topCut;
            bottom.z = e - bottomRun;
        } else if (lowered != 0.0) {
            top.z = e + h + lowered - topCut;
            bottom.z = e - bottomRun;
        } else {
            double hi = l;
            double lo = l;
            if (IsRole(isRight ? side.rightMember : side.leftMember, kRoleSecondary)) {
                hi = build.Size(upper, 1, false) + bottomRun;
                lo = build.Size(lower, 1, false) + bottomRun;
            }
            const double u = build.Size(upper, 1, false);
            if (ceiling) {
                top.z = e + h + hi + n;
                bottom.z = e - low;
            } else {
                top.z = u == 0.0 ? e : e + h + u;
                bottom.z = e - lo;
            }
        }
        // The end at the ceiling (or the floor) is always cut level; the other one on request.
        std::vector<EndCut> cuts{ceiling ? EndCut{top, kDown, kCutStart}
                                         : EndCut{bottom, kDown, kCutEnd}};
        if (spec.endCut == 1)
            cuts.push_back(ceiling ? EndCut{bottom, kAcross, kCutEnd}
                                   : EndCut{top, kAcross, kCutStart});
        host::ObjectId id;
        return build.Place(top, bottom, build.Style(isRight ? spec.rightMember : spec.leftMember),
                           spec, isRight ? spec.rightRotation : spec.leftRotation,
                           isRight ? spec.rightMirror : spec.leftMirror, kBraceText, id, cuts);
    };
    if (!IsBlank(spec.rightMember) && !brace(1))
        return false;
    if (!IsBlank(spec.leftMember) && !brace(2))
        return false;
    return true;
}

}  // namespace

bool BuildDiagonal(host::ObjectId route, SupportDefinition definition,
                   const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                   MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    const MemberSpec& spec = build.definition.specs[kDiagonalSpec];
    if (IsBlank(spec.role) && IsBlank(spec.rightMember) && IsBlank(spec.leftMember))
        return true;
    const double a = build.Facing();
    if (build.definition.direction == kWall)
        return IsBlank(spec.role) ? BuildPlanBraces(build, a) : BuildKneeBrace(build, a);
    return BuildSlantBraces(build, a);
}

}  // namespace kxsupport
