// The side members of a ceiling, wall or floor support: upright members beside the duct, one on
// the right and one on the left, from the ceiling or upper level down past the lower member.
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_sizes.h"

#include <cmath>

namespace kxsupport {

namespace {

constexpr size_t kRunnerStyle = 2;  // 流し材 in a member set

// One upright piece: its own member, the member beside it, and the parameters of its side.
struct Piece {
    int side;  // 1 right, 2 left
    const std::wstring& member;
    const std::wstring& otherMember;
    double clearance;
    double lowered;    // LB for the right piece, LA for the left
    double topCut;     // cR, cL
    double bottomRun;  // lR, lL
    double rotation;
    int mirror;
};

// The runner's size as its style name gives it after the shape character ("C100x50": 100); 0
// without a selected member set or a leading number.
double RunnerDepth(const MemberBuild& build)
{
    const MemberSet* set = build.SelectedSet();
    if (set == nullptr || set->members[kRunnerStyle].empty())
        return 0.0;
    return ToNumber(set->members[kRunnerStyle].substr(1));
}

bool PlacePiece(MemberBuild& build, const Piece& piece, double facing)
{
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kSideSpec];
    const MemberSpec& upper = def.specs[kUpperSpec];
    const MemberSpec& lower = def.specs[kLowerSpec];
    const double e = def.routeElevation;
    const double h = def.routeHeight;
    const double m = build.Parameter(L"M");
    const double l = build.Parameter(L"L");
    host::Point3d q = PolarPoint(build.Origin(), facing + (piece.side == 1 ? -kHalfPi : kHalfPi),
                                 piece.clearance);
    double top = 0.0;
    double bottom = 0.0;
    if (l == 0.0 && m != 0.0) {
        top = e + m - piece.topCut;
        bottom = e - piece.bottomRun;
    } else if (piece.lowered != 0.0) {
        top = e + h + piece.lowered - piece.topCut;
        bottom = e - piece.bottomRun;
    } else {
        double hi = l;
        double lo = l;
        if (IsRole(piece.member, kRoleSecondary)) {
            hi = build.Size(upper, 1, false) + piece.bottomRun;
            lo = build.Size(lower, 1, false) + piece.bottomRun;
            if (IsRole(piece.otherMember, kRoleSecondary) || IsBlank(piece.otherMember)) {
                const bool forward =
                    IsRole(lower.role, kRoleMain) && IsRole(upper.role, kRoleSecondary);
                (void)ShiftByMembers(q, !forward, facing, def, spec, piece.side);
            } else if (IsRole(piece.otherMember, kRoleMain)) {
                (void)ShiftHalfWidth(q, true, facing,
                                     build.Size(spec, 1, true) - build.Size(spec, 2, true));
            }
        }
        if (def.direction == 1) {
            top = e + h + hi + build.Parameter(L"N");
            bottom = e - build.Size(lower, 1, false) - piece.bottomRun;
        } else if (def.direction == 2) {
            top = e + h + hi;
            bottom = e - lo;
        } else {
            const double u = build.Size(upper, 1, false);
            top = u == 0.0 ? e + piece.bottomRun : e + h + u + piece.bottomRun;
            bottom = e - lo;
        }
        // The runner of this catalogue type hangs under the ceiling level, the posts end on it.
        if (IsCatalogueA01P(def.catalogueType) && def.direction == 1)
            top = e + h + hi + build.Parameter(L"N") - RunnerDepth(build);
    }
    const host::Point3d start = AtHeight(q, top);
    const host::Point3d end = AtHeight(q, bottom);
    const std::wstring style = build.Style(piece.member);
    host::ObjectId id;
    if (!build.Place(start, end, style, spec, piece.rotation, piece.mirror, kSideMemberText, id))
        return false;
    if (spec.addBackMember == 1)
        return build.PlaceBack(id, start, end, style, spec, piece.rotation, piece.mirror,
                               kSideMemberText, false);
    return true;
}

}  // namespace

bool BuildSide(host::ObjectId route, SupportDefinition definition, const PlacementRecord& placement,
               MemberIds& created, MemberRecord record, MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    const SupportDefinition& def = build.definition;
    const MemberSpec& spec = def.specs[kSideSpec];
    if (IsBlank(spec.rightMember) && IsBlank(spec.leftMember))
        return true;
    double right = 0.0;
    double left = 0.0;
    (void)HangerClearances(route, def, spec, placement, right, left, 3);
    const double a = build.Facing();
    // Turned against the route's direction, so the members keep their turn relative to it.
    const double facingDeg = RadToDeg(a);
    CdExtensions cd = build.Extensions();
    // Secondary members on both sides stand inside the frame: the extensions turn round.
    const double sign =
        IsRole(spec.rightMember, kRoleSecondary) && IsRole(spec.leftMember, kRoleSecondary) ? -1.0
                                                                                            : 1.0;
    for (double* extension : {&cd.ceilingRight, &cd.lowerRight, &cd.ceilingLeft, &cd.lowerLeft})
        *extension = sign * std::fabs(*extension);
    if (!IsBlank(spec.rightMember) &&
        !PlacePiece(
            build,
            {1, spec.rightMember, spec.leftMember, right, build.Parameter(L"LB"), cd.ceilingRight,
             cd.lowerRight, spec.rightRotation - facingDeg, spec.rightMirror},
            a))
        return false;
    if (!IsBlank(spec.leftMember) &&
        !PlacePiece(build,
                    {2, spec.leftMember, spec.rightMember, left, build.Parameter(L"LA"),
                     cd.ceilingLeft, cd.lowerLeft, spec.leftRotation - facingDeg, spec.leftMirror},
                    a))
        return false;
    return true;
}

}  // namespace kxsupport
