/*
 * Measures member profiles and works out from them how far members stand from the duct and from
 * each other. Each measurement runs through ProfileSize, which picks the member's role, resolves
 * it to a style and looks that style up in the working drawing. A size that cannot be found counts
 * as 0, so the distances built on it shrink and no error is raised. HangerClearances adds sizes
 * and parameters to half the route width, and the shift functions move plan points by half sizes.
 */
#include "AddIn/KxSupport/members/member_sizes.h"

#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/draw/member_styles.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_end_points.h"

#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/open.h"

#include <cmath>

namespace kxsupport {

namespace {

// Roles are matched exactly against the trimmed names in the definition, so these spellings must
// agree with it character for character.
constexpr wchar_t kRod[] = L"吊り棒";
constexpr wchar_t kMain[] = L"主材";
constexpr wchar_t kSecondary[] = L"副材";
constexpr wchar_t kBrace[] = L"斜材";

bool Is(const std::wstring& name, std::wstring_view role)
{
    return Trimmed(name) == role;
}

bool IsEither(const std::wstring& name, std::wstring_view a, std::wstring_view b)
{
    return Is(name, a) || Is(name, b);
}

// Turns that put the profile's other extent across the member.
bool TurnsAcross(double degrees)
{
    // The lower bounds count and the upper ones do not: 90 and 270 swap, 180 and 360 do not. The
    // angle is not reduced to one turn first, so 450 does not swap.
    return (degrees >= 90.0 && degrees < 180.0) || (degrees >= 270.0 && degrees < 360.0);
}

double Size(const SupportDefinition& definition, const MemberSpec& spec, int side, bool swap)
{
    return ProfileSize(definition, spec, {}, side, swap);
}

}  // namespace

bool ProfileExtents(const std::wstring& style, double& width, double& height)
{
    // Zeroed before any lookup, so the early returns leave 0 and 0.
    width = 0.0;
    height = 0.0;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || style.empty())
        return false;
    auto id = host::FindAecMemberStyle(*db, style);
    if (!id)
        return false;
    auto record = host::OpenForRead<host::AecMemberStyle>(*id);
    if (!record)
        return false;
    // The host's styles hold one rectangular profile: its extents are the section itself.
    width = record->Width();
    height = record->Depth();
    return true;
}

// For a profile 50 wide and 100 high, side 1 with a right rotation of 90 and swap false flips swap
// to true and gives 50.
double ProfileSize(const SupportDefinition& definition, const MemberSpec& spec,
                   const std::wstring& factorParameter, int side, bool swap)
{
    const double factor = Trimmed(factorParameter).empty()
                              ? 1.0
                              : EvalParameter(definition.parameters, Trimmed(factorParameter));
    // The spec's own role stands in when the chosen side names no member, yet the angle still
    // comes from that side. For any side but 1 and 2 the angle stays 0 and spec.rotation plays no
    // part.
    std::wstring role = Trimmed(spec.role);
    double angle = 0.0;
    if (side == 1) {
        if (!Trimmed(spec.rightMember).empty())
            role = Trimmed(spec.rightMember);
        angle = spec.rightRotation;
    } else if (side == 2) {
        if (!Trimmed(spec.leftMember).empty())
            role = Trimmed(spec.leftMember);
        angle = spec.leftRotation;
    }
    if (TurnsAcross(angle))
        swap = !swap;
    if (role.empty())
        return 0.0;
    double width = 0.0;
    double height = 0.0;
    if (!ProfileExtents(ResolveStyle(role, definition), width, height))
        return 0.0;
    return (swap ? width : height) * factor;
}

bool SpecHasRole(const MemberSpec& spec, std::wstring_view role)
{
    return Is(spec.role, role) || Is(spec.rightMember, role) || Is(spec.leftMember, role);
}

// Works on p and q, which both start at half the route width; q leaves as first and p as second,
// which the side, upper and lower builders receive as right and left.
bool HangerClearances(host::ObjectId route, const SupportDefinition& definition,
                      const MemberSpec& spec, const PlacementRecord& placement, double& first,
                      double& second, int mode)
{
    first = 0.0;
    second = 0.0;
    const SupportParameters& parameters = definition.parameters;
    const double ca = EvalParameter(parameters, L"CA");
    const double cb = EvalParameter(parameters, L"CB");
    // Only the magnitude of CC counts here.
    const double cc = std::fabs(EvalParameter(parameters, L"CC"));
    const double ce = EvalParameter(parameters, L"CE");
    const double l = EvalParameter(parameters, L"L");
    const double n = EvalParameter(parameters, L"N");
    double p = definition.routeWidth / 2.0;
    double q = p;
    const MemberSpec& sideSpec = definition.specs[kSideSpec];
    const bool mainOrBrace = SpecHasRole(spec, kMain) || SpecHasRole(spec, kBrace);

    if (definition.direction == 2 && mode == 2 && mainOrBrace) {
        host::Point3d a;
        host::Point3d b;
        if (!RouteEndPoints(route, a, b)) {
            first = q;
            second = p;
            return false;
        }
        // One side grows by N + L, the other by the side member's size, |CC| and CB; the sign
        // decides which. With a width of 400, N 50 and L 100, -1 gives p = 200 + 150 = 350. Any
        // value but -1 and 1 leaves both at half the width.
        const int wallSide = PointSide(placement.points[PlacementRecord::kOrigin],
                                       placement.points[PlacementRecord::kDirection],
                                       placement.points[PlacementRecord::kWallPoint]);
        if (wallSide == -1) {
            p += n + l;
            q += Size(definition, sideSpec, 1, false) + cc + cb;
        } else if (wallSide == 1) {
            p += Size(definition, sideSpec, 2, false) + cc + cb;
            q += n + l;
        }
    } else if (mode == 1) {
        // One main side member is enough for both sides to use the measured sizes in place of CE,
        // CA and CB.
        if (!Is(sideSpec.rightMember, kMain) && !Is(sideSpec.leftMember, kMain)) {
            p += ce + ca;
            q += ce + cb;
        } else {
            p += Size(definition, sideSpec, 1, false) + cc;
            q += Size(definition, sideSpec, 2, false) + cc;
        }
    } else if (mode == 3 || mode == 4) {
        // For a brace the side members are measured, not the brace itself.
        const MemberSpec& measured = SpecHasRole(spec, kBrace) ? sideSpec : spec;
        const double a = Size(definition, measured, 1, false);
        const double b = Size(definition, measured, 2, false);
        if (SpecHasRole(spec, kRod)) {
            p += ca;
            q += cb;
        } else if (mode == 4) {
            // Mode 4 clears the whole profile, mode 3 below half of it, which puts a centred
            // member's near face at CA or CB from the duct. With a width of 400, size 100 and CA
            // 20, p is 320 in mode 4 and 270 in mode 3.
            p += a + ca;
            q += b + cb;
        } else if (a == 0.0 || b != 0.0) {
            q += a / 2.0 + cb;
            p += b / 2.0 + ca;
        } else {
            // Reached when only side 1 has a size; CA and CB then change sides. With a width of
            // 400, a 100, CA 20 and CB 30, q is 270 and p is 230.
            q += a / 2.0 + ca;
            p += b / 2.0 + cb;
        }
    } else {
        // Sizes stay 0 unless the side member is a main or secondary one. The spec's own role
        // counts for side 1 only.
        double s1 = 0.0;
        double s2 = 0.0;
        if (IsEither(sideSpec.role, kMain, kSecondary) ||
            IsEither(sideSpec.rightMember, kMain, kSecondary))
            s1 = Size(definition, sideSpec, 1, false);
        double cx = cc;
        double cy = cc;
        double kx = ca;
        double ky = cb;
        const bool leftMeasured = IsEither(sideSpec.leftMember, kMain, kSecondary);
        if (leftMeasured)
            s2 = Size(definition, sideSpec, 2, false);
        // With both sides measured, or neither, CC stays on both. With one measured, CC stays on
        // that one alone, and if that is side 1, CA and CB change sides too.
        if (leftMeasured && s2 != 0.0) {
            if (s1 == 0.0)
                cy = 0.0;
        } else if (s1 != 0.0) {
            cx = 0.0;
            kx = cb;
            ky = ca;
        }
        // A frame pushes CC outwards, otherwise it is taken off. With a width of 400, sizes 100,
        // CC 30 and CA 20, p is 350 framed and 290 unframed.
        const bool framed = SpecHasRole(definition.specs[kLowerSpec], kMain) ||
                            SpecHasRole(definition.specs[kUpperSpec], kMain) || mainOrBrace;
        if (!framed) {
            p += kx - cx + s2;
            q += ky - cy + s1;
        } else {
            p += cx + kx + s2;
            q += cy + ky + s1;
        }
    }
    // The builders take the two the other way round.
    first = q;
    second = p;
    return true;
}

bool ShiftHalfWidth(host::Point3d& point, bool against, double angle, double width)
{
    if (width == 0.0)
        return true;
    // The sign of width has no effect, only against turns the direction: -50 moves the point 25
    // along the angle.
    point = PolarPoint(point, against ? angle + kPi : angle, std::fabs(width) / 2.0);
    return true;
}

bool ShiftByMembers(host::Point3d& point, bool against, double angle,
                    const SupportDefinition& definition, const MemberSpec& spec, int side)
{
    double main = 0.0;
    // The first spec with a main member wins, so a main member in the lower spec hides one in the
    // upper spec.
    for (size_t index : {kLowerSpec, kSideSpec, kUpperSpec}) {
        const MemberSpec& around = definition.specs[index];
        if (Is(around.role, kMain) || Is(around.rightMember, kMain)) {
            main = Size(definition, around, 1, true);
            break;
        }
        if (Is(around.leftMember, kMain)) {
            main = Size(definition, around, 2, true);
            break;
        }
    }
    double own = 0.0;
    if (side == 1 || side == 2)
        own = Size(definition, spec, side, true);
    else if (IsEither(spec.role, kSecondary, kBrace) ||
             IsEither(spec.rightMember, kSecondary, kBrace))
        own = Size(definition, spec, 1, true);
    else if (IsEither(spec.leftMember, kSecondary, kBrace))
        own = Size(definition, spec, 2, true);
    // Half of each size is the centre distance of two members lying face to face: 100 and 50 move
    // the point by 75. The point goes through PolarPoint even when both sizes are 0, so callers
    // set its height afterwards.
    point = PolarPoint(point, against ? angle + kPi : angle, main / 2.0 + own / 2.0);
    return true;
}

}  // namespace kxsupport
