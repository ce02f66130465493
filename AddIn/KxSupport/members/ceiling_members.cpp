// The ceiling member at the top of a ceiling, wall or floor support, across the route: one member
// over the whole support, or a short piece above each side.
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_sizes.h"

namespace kxsupport {

namespace {

constexpr wchar_t kText[] = L"天井部材";

// Hanging rods at the sides hold the ceiling member below the ceiling level.
bool HungBelow(const MemberSpec& side)
{
    // A rod on one side only does not count; the side spec's own role or both of its side members
    // must be rods.
    return IsRole(side.role, kRoleRod) ||
           (IsRole(side.rightMember, kRoleRod) && IsRole(side.leftMember, kRoleRod));
}

}  // namespace

bool BuildCeiling(host::ObjectId route, SupportDefinition definition,
                  const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                  MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    // The definition parameter has been moved into build, so everything below has to read it
    // through this reference.
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kCeilingSpec];
    if (IsBlank(spec.role) && IsBlank(spec.rightMember) && IsBlank(spec.leftMember))
        return true;
    // Both start at 0 because the result of HangerClearances is discarded.
    double right = 0.0;
    double left = 0.0;
    (void)HangerClearances(route, def, spec, placement, right, left, 1);
    const double a = build.Facing();
    double m = build.Parameter(L"M");
    const double la = build.Parameter(L"LA");
    const double lb = build.Parameter(L"LB");
    // Without M the level comes from L + H. This happens before the height choice, so the side
    // pieces fall back to it too.
    if (m == 0.0)
        m = build.Parameter(L"L") + build.Parameter(L"H");
    const bool below = HungBelow(def.specs[kSideSpec]);
    const double e = def.routeElevation;
    const double h = def.routeHeight;
    const host::Point3d& o = build.Origin();
    // Turns a level above the route elevation into the height of the member's axis, half its size
    // below or above that level. With e 3000, top 500 and d 100 the axis is at 3450 when hung
    // below, else at 3550.
    auto height = [&](double top, double d, bool alwaysBelow) {
        return below || alwaysBelow ? e + top - d / 2.0 : e + top + d / 2.0;
    };
    host::ObjectId id;
    // A role on the spec itself wins: the right and left members are looked at only when it is
    // blank.
    if (IsBlank(spec.role)) {
        const double ce = build.Parameter(L"CE");
        if (!IsBlank(spec.rightMember)) {
            const double d = build.Size(spec, 1, false);
            // LB is measured from the top of the route, hence the added route height; the left
            // piece does the same with LA.
            const double z = height(lb != 0.0 ? lb + h : m, d, false);
            if (!build.Place(AtHeight(PolarPoint(o, a - kHalfPi, right), z),
                             AtHeight(PolarPoint(o, a - kHalfPi, right - 2.0 * ce), z),
                             build.Style(spec.rightMember), spec, spec.rightRotation,
                             spec.rightMirror, kText, id))
                return false;
        }
        if (!IsBlank(spec.leftMember)) {
            const double d = build.Size(spec, 2, false);
            const double z = height(la != 0.0 ? la + h : m, d, false);
            // The left piece runs from its inner end outwards and the right one from its outer end
            // inwards, so both point from right to left like the single member.
            if (!build.Place(AtHeight(PolarPoint(o, a + kHalfPi, left - 2.0 * ce), z),
                             AtHeight(PolarPoint(o, a + kHalfPi, left), z),
                             build.Style(spec.leftMember), spec, spec.leftRotation, spec.leftMirror,
                             kText, id))
                return false;
        }
        return true;
    }
    const double d = build.Size(spec, 1, false);
    // LA and LB play no part for the single member, and catalogue type A01P puts it below the
    // level even without rods.
    const double z = height(m, d, IsCatalogueA01P(def.catalogueType));
    return build.Place(AtHeight(PolarPoint(o, a - kHalfPi, right), z),
                       AtHeight(PolarPoint(o, a + kHalfPi, left), z), build.Style(spec.role), spec,
                       spec.rotation, spec.mirror, kText, id);
}

}  // namespace kxsupport
