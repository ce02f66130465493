// The side members of a vertical-duct support: level members along the two duct faces that run
// towards the wall, from the wall to past the face away from it.
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_sizes.h"

namespace kxsupport {

bool BuildVerticalSide(host::ObjectId route, SupportDefinition definition,
                       const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                       MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kSideSpec];
    const MemberSpec& lower = def.specs[kLowerSpec];
    const MemberSpec& upper = def.specs[kUpperSpec];
    if (IsBlank(spec.rightMember) && IsBlank(spec.leftMember))
        return true;
    const double c = build.Parameter(L"CC");
    const double lowerAcross = build.Size(lower, 1, true);
    const double lowerDepth = build.Size(lower, 1, false);
    const double upperDepth = build.Size(upper, 1, false);
    const auto& points = placement.points;
    // Side 1 runs on the line 1-2, facing out from 8 to 7; side 2 on 3-4, from 7 to 8.
    auto piece = [&](int side) {
        const bool right = side == 1;
        const host::Point3d& p1 = points[right ? 1 : 3];
        const host::Point3d& p2 = points[right ? 2 : 4];
        const double across = build.Size(spec, side, true);
        const double depth = build.Size(spec, side, false);
        double out = 0.0;
        (void)(right ? PlanAngle(points[8], points[7], out) : PlanAngle(points[7], points[8], out));
        double along = 0.0;
        (void)PlanAngle(p1, p2, along);
        double z = def.floorHeight;
        // Lying on the main members of the frame.
        if (SpecHasRole(lower, kRoleMain))
            z += depth / 2.0 + lowerDepth / 2.0;
        else if (SpecHasRole(upper, kRoleMain))
            z += depth / 2.0 + upperDepth / 2.0;
        const host::Point3d start = AtHeight(PolarPoint(p1, out, across / 2.0), z);
        const host::Point3d end =
            AtHeight(PolarPoint(PolarPoint(p2, out, across / 2.0), along, lowerAcross + c), z);
        host::ObjectId id;
        return build.Place(start, end, build.Style(right ? spec.rightMember : spec.leftMember),
                           spec, right ? spec.rightRotation : spec.leftRotation,
                           right ? spec.rightMirror : spec.leftMirror, kSideMemberText, id);
    };
    if (!IsBlank(spec.rightMember) && !piece(1))
        return false;
    if (!IsBlank(spec.leftMember) && !piece(2))
        return false;
    return true;
}

}  // namespace kxsupport
