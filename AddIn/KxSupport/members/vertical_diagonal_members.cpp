// The braces of a vertical-duct support: in the vertical planes of the two side members, from the
// wall end of a side member's line, above or below the frame height, to its far end on the other
// side of the frame height.
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_sizes.h"

#include "host/base/text.h"

#include <vector>

namespace kxsupport {

namespace {

const host::Vector3d kAlongWall{1.0, 0.0, 0.0};
const host::Vector3d kUp{0.0, 0.0, 1.0};

// Catalogue types holding both V and D, in any case and order, brace the other way up.
bool IsCatalogueVD(const std::wstring& catalogue)
{
    const std::wstring upper = host::ToUpperAscii(catalogue);
    return upper.find(L'V') != std::wstring::npos && upper.find(L'D') != std::wstring::npos;
}

}  // namespace

bool BuildVerticalDiagonal(host::ObjectId route, SupportDefinition definition,
                           const PlacementRecord& placement, MemberIds& created,
                           MemberRecord record, MemberList& members)
{
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[kDiagonalSpec];
    const MemberSpec& side = def.specs[kSideSpec];
    if (IsBlank(spec.rightMember) && IsBlank(spec.leftMember))
        return true;
    const double t = build.Parameter(L"T");
    const double l = build.Parameter(L"L");
    const double lowerAcross = build.Size(def.specs[kLowerSpec], 1, true);
    const bool vd = IsCatalogueVD(def.catalogueType);
    const double f = def.floorHeight;
    const auto& points = placement.points;
    const SetOverride* texts = build.SelectedOverride(kDiagonalSpec);
    auto brace = [&](int sideIndex) {
        const bool right = sideIndex == 1;
        const host::Point3d& p1 = points[right ? 1 : 3];
        const host::Point3d& p2 = points[right ? 2 : 4];
        double out = 0.0;
        (void)(right ? PlanAngle(points[8], points[7], out) : PlanAngle(points[7], points[8], out));
        double along = 0.0;
        (void)PlanAngle(p1, p2, along);
        const std::wstring style = build.Style(right ? spec.rightMember : spec.leftMember);
        // The spec's plain turn and mirror; the set's override of the other side replaces them.
        double rotation = spec.rotation;
        int mirror = spec.mirror;
        if (texts != nullptr) {
            ApplyOverrideText((*texts)[right ? 2 : 1], rotation);
            ApplyOverrideText((*texts)[right ? 5 : 4], mirror);
        }
        const double sideAcross = build.Size(side, sideIndex, true);
        const bool flat =
            !style.empty() && style.front() == L'[' && (rotation == 0.0 || rotation == 180.0);
        const double offset = build.Size(spec, sideIndex, !flat) / 2.0 + sideAcross;
        const double own = build.Size(spec, sideIndex, false);
        const double sideDepth = build.Size(side, sideIndex, false);
        const double k = (sideDepth + kBraceGap) * (own / 2.0 + t) / (l + def.routeWidth);
        const double below = f - k - sideDepth / 2.0;
        const double above = f + k + sideDepth / 2.0;
        const host::Point3d start = AtHeight(PolarPoint(p1, out, offset), vd ? f - t : f + t);
        const host::Point3d end =
            AtHeight(PolarPoint(PolarPoint(p2, out, offset), along, lowerAcross),
                     vd ? (t > 0.0 ? above : below) : (t >= 0.0 ? below : above));
        std::vector<EndCut> cuts{{start, kAlongWall, kCutStart}};
        if (spec.endCut == 1)
            cuts.push_back({end, kUp, kCutEnd});
        host::ObjectId id;
        return build.Place(start, end, style, spec, rotation, mirror, kBraceText, id, cuts);
    };
    if (!IsBlank(spec.rightMember) && !brace(1))
        return false;
    if (!IsBlank(spec.leftMember) && !brace(2))
        return false;
    return true;
}

}  // namespace kxsupport
