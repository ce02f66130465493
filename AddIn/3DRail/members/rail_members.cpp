/*
 * Creates the posts and rails of a handrail as steel members on the layer 3DRAIL. Both entry
 * points reduce their input to a start and an end point and pass them to MakeMember, which takes
 * the steel from the module's RailState by role. The caller gets back the new object's id and the
 * member's size, as a number and as text. RailState must therefore hold the chosen parameters and
 * catalogues before a member is made.
 */
#include "AddIn/3DRail/members/rail_members.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/stage/stage_materials.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/numbers.h"
#include "host/db/color.h"

#include <cmath>

namespace {

constexpr wchar_t kRailLayer[] = L"3DRAIL";
constexpr int kVerticalTypeCode = 1;
constexpr int kHorizontalTypeCode = 0;

steel3d::MemberSteel RoleSteel(int role)
{
    const rail::RailParams& params = rail::Rail().params;
    // Role 0 is the handrail's steel; any other value means the support's.
    if (role == 0)
        return {params.handrailKindName, params.handrailMember};
    return {params.supportKindName, params.supportMember};
}

// The colour the route-layer table gives the kind (the layer's colour); by layer without a row.
int RouteColorIndex(const std::wstring& kind)
{
    const std::wstring& folder = steel3d::Steel3D_State().catalogueFolder;
    std::wstring layer;
    host::Color color;
    (void)Steel3D_FindRouteLayer(kind.empty() ? folder : folder + L"\\" + kind, layer, color);
    // The lookup's result is not tested: without a matching row the colour keeps its default.
    return color.Index();
}

// The member of the steel, its material and its size; shared by posts and rails.
void MakeMember(host::ObjectId& id, int role, int typeCode, const host::Point3d& start,
                const host::Point3d& end, double rollRad, int transparency, double& size,
                std::wstring& sizeText, host::BlockRecord* target)
{
    const steel3d::MemberSteel steel = RoleSteel(role);
    // A member without a name takes the default style and the steel folder's own layer row.
    const std::wstring kind = steel.name.empty() ? std::wstring() : steel.kind;
    id = Steel3D_CreateMemberOfSteel(kind, steel.name, typeCode, start, end, rollRad, kRailLayer,
                                     target);
    // A material is assigned only to a member that was really created, and only with the materials
    // switch on.
    if (!id.IsNull() && rail::Rail().memberMaterials)
        (void)Steel3D_AssignStageMaterial(id, RouteColorIndex(kind), transparency);
    // A first value taken from the name; it stands for round bars and for pipes the catalogue does
    // not list.
    size = Rail_SizeFromName(steel.name, sizeText);
    if (kind != rail::kPipeKind)
        return;
    const steel3d::SteelCatalogues& lists = rail::Rail().catalogues;
    // Names and diameters are parallel lists matched by index, so the loop ends with the shorter
    // one.
    for (std::size_t i = 0; i < lists.pipeNames.size() && i < lists.pipeDiameters.size(); ++i) {
        if (lists.pipeNames[i] == steel.name) {
            sizeText = lists.pipeDiameters[i];
            size = host::WtoF(sizeText);
            return;
        }
    }
}

}  // namespace

// Takes the first run of digits and points in the name: "P-48.6x2.3" gives "48.6", as the x ends
// the run. A name without digits leaves the text empty.
double Rail_SizeFromName(const std::wstring& name, std::wstring& digits)
{
    digits.clear();
    std::size_t at = 0;
    while (at < name.size() && !(name[at] >= L'0' && name[at] <= L'9'))
        ++at;
    while (at < name.size() && ((name[at] >= L'0' && name[at] <= L'9') || name[at] == L'.'))
        digits += name[at++];
    return host::WtoF(digits);
}

void Rail_MakePost(host::ObjectId& id, int role, const host::Point3d& base, double rollRad,
                   double footMm, double lengthMm, int transparency, double& size,
                   std::wstring& sizeText, host::BlockRecord* target)
{
    // The base's own z is ignored: a foot of 100 and a length of 1100 give a post from z 100 to z
    // 1200.
    MakeMember(id, role, kVerticalTypeCode, {base.x, base.y, footMm},
               {base.x, base.y, footMm + lengthMm}, rollRad, transparency, size, sizeText, target);
}

void Rail_MakeRail(host::ObjectId& id, int role, const host::Point3d& start,
                   const host::Point3d& end, double reverse, double heightMm, int transparency,
                   double& size, std::wstring& sizeText, host::BlockRecord* target)
{
    const host::Point3d from{start.x, start.y, heightMm};
    const host::Point3d to{end.x, end.y, heightMm};
    // The flag is a double, so it is compared with a threshold: 1.0 and -1.0 swap the ends, 0.0
    // keeps them. Both ends lie at heightMm whatever z the points had.
    const bool reversed = std::fabs(reverse) > 0.5;
    MakeMember(id, role, kHorizontalTypeCode, reversed ? to : from, reversed ? from : to, 0.0,
               transparency, size, sizeText, target);
}
