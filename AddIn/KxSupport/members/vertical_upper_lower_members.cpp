// The upper and lower members of a vertical-duct support: level members along the duct face
// towards the wall (upper) and the face away from it (lower), reaching past the corners to the
// side members.
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_sizes.h"

namespace kxsupport {

namespace {

// Both builders share this body; upper picks the spec, the face, the outward direction and which
// turns count as flat. A blank role means there is nothing to build and still answers true; false
// means a placement failed.
bool BuildAlongFace(bool upper, host::ObjectId route, SupportDefinition definition,
                    const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                    MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    // The arguments were moved into build above, so the definition is read through build from here
    // on.
    const SupportDefinition& def = build.definition;
    const size_t specIndex = upper ? kUpperSpec : kLowerSpec;
    const MemberSpec spec = def.specs[specIndex];
    const MemberSpec& side = def.specs[kSideSpec];
    if (IsBlank(spec.role))
        return true;
    const double c = build.Parameter(L"CC");
    const auto& points = placement.points;
    const host::Point3d& p1 = points[upper ? 5 : 7];
    const host::Point3d& p2 = points[upper ? 6 : 8];
    const double s1 = build.Size(spec, 1, true);
    const double s0 = build.Size(spec, 1, false);
    const double r1 = build.Size(side, 1, true);
    const double r0 = build.Size(side, 1, false);
    const double l1 = build.Size(side, 2, true);
    const double l0 = build.Size(side, 2, false);
    double out = 0.0;
    (void)(upper ? PlanAngle(points[2], points[1], out) : PlanAngle(points[1], points[2], out));
    double along = 0.0;
    (void)PlanAngle(p1, p2, along);

    const std::wstring style = build.Style(spec.role);
    double rotation = spec.rotation;
    int mirror = spec.mirror;
    // The override has to be applied before the flat test below, which reads the final turn.
    if (const SetOverride* texts = build.SelectedOverride(specIndex)) {
        ApplyOverrideText((*texts)[0], rotation);
        ApplyOverrideText((*texts)[3], mirror);
    }
    // A channel lying flat shows its other extent outwards.
    const bool flat =
        !style.empty() && style.front() == L'[' &&
        (upper ? rotation == 90.0 || rotation == 270.0 : rotation == 0.0 || rotation == 180.0);
    // Half the outward extent puts the member's inner side, not its centre line, on the duct face.
    const double offset = flat ? s0 / 2.0 : s1 / 2.0;
    // Each end passes its corner by the across extent of the side member there, less CC: with 50
    // across and CC 20, a corner at y 200 gives an end at y 230.
    host::Point3d q1 = PolarPoint(PolarPoint(p1, out, offset), along + kPi, r1 - c);
    host::Point3d q2 = PolarPoint(PolarPoint(p2, out, offset), along, l1 - c);
    const double own = flat ? s1 : s0;
    double z = def.floorHeight;
    // When a side member is the main one, this member rests on it: depths of 60 and 40 raise its
    // centre 30 + 20 = 50 above the frame height. Otherwise it stays at the frame height, and
    // BuildVerticalSide lifts the side members if it finds the main role here.
    if (IsRole(side.role, kRoleMain) || IsRole(side.rightMember, kRoleMain))
        z += r0 / 2.0 + own / 2.0;
    else if (IsRole(side.leftMember, kRoleMain))
        z += l0 / 2.0 + own / 2.0;
    q1.z = z;
    q2.z = z;
    const std::wstring text = upper ? L"上部材" : L"下部材";
    host::ObjectId id;
    // PlaceBack below takes the id of this member, so the front one is placed first.
    if (!build.Place(q1, q2, style, spec, rotation, mirror, text, id))
        return false;
    // The back member keeps the spec's own turn and mirror, whatever the set says.
    if (spec.addBackMember == 1)
        return build.PlaceBack(id, q1, q2, style, spec, spec.rotation, spec.mirror, text, true);
    return true;
}

}  // namespace

bool BuildVerticalLower(host::ObjectId route, SupportDefinition definition,
                        const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                        MemberList& members)
{
    return BuildAlongFace(false, route, std::move(definition), placement, created,
                          std::move(record), members);
}

bool BuildVerticalUpper(host::ObjectId route, SupportDefinition definition,
                        const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                        MemberList& members)
{
    return BuildAlongFace(true, route, std::move(definition), placement, created, std::move(record),
                          members);
}

}  // namespace kxsupport
