/*
 * Builds structural members of the stage in model space through one shared routine,
 * MakeStageMember. The public builders only fill a StageMemberSpec: columns and posts go upright
 * from a base height, beams and rails lie level at one height, and the two general members keep
 * their own 3D points. The steel of the first four, the catalogue folder and the material switch
 * are read from the shared steel state at each call, so they must be set beforehand. The layer
 * lookup also supplies the colour from which the material is made.
 */
#include "AddIn/Steel3D/stage/stage_members.h"

#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/stage/stage_materials.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/db/aec_member_styles.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace {

constexpr wchar_t kStageFallbackLayer[] = L"KX_STAGE";
constexpr int kStageVerticalType = 1, kStageLevelType = 0;
constexpr int kStageMiddleCentre = 5, kStageTopCentre = 2;

// One member to make: its steel, its placement codes, its axis and how it is turned.
struct StageMemberSpec {
    std::wstring kind;
    std::wstring name;
    bool kindFromName = true;  // an empty name puts the member on the bare folder's layer
    int typeCode = kStageLevelType;
    int justification = kStageMiddleCentre;
    host::Point3d start;
    host::Point3d end;
    // Over 0.5 either way swaps start and end: 1 and -1 both do, 0.5 does not.
    double reverse = 0;
    double rollRad = 0;
};

// The member style of that name in the working drawing, else the drawing's default style.
host::ObjectId StageMemberStyle(host::Database& db, const std::wstring& name)
{
    const host::ObjectId own = Steel3D_FindMemberStyle(&db, name);
    if (!own.IsNull())
        return own;
    auto standard = host::AecDefaultMemberStyle(db);
    return standard ? *standard : host::ObjectId{};
}

// Sets the member up fully while it is still owned here, then appends it and goes on by id alone,
// since the pointer is moved away. A null id comes back when there is no working drawing, model
// space cannot be opened or the append is refused.
host::ObjectId MakeStageMember(const StageMemberSpec& spec, int transparency)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    (void)Steel3D_EnsureMemberStyle(spec.name);
    auto member = std::make_unique<host::AecStructuralMember>();
    // When no style can be opened the member is still made, without a style name or section taken
    // from one.
    if (auto style = host::OpenForRead<host::AecMemberStyle>(StageMemberStyle(*db, spec.name))) {
        (void)member->SetStyleName(style->RecordName());
        (void)member->SetSection(style->Width(), style->Depth());
    }
    (void)member->SetSectionFromStyle(true);
    (void)member->SetTypeCode(spec.typeCode);
    (void)member->SetAxis(spec.start, spec.end);
    Steel3D_SetMemberJustification(*member, spec.justification);
    host::Color color;
    // The general members set kindFromName to false, so an empty name there still leaves the
    // member on its kind's layer.
    const bool bareFolder = spec.kindFromName && spec.name.empty();
    Steel3D_SetStageSteelLayer(*member, bareFolder ? std::wstring() : spec.kind, color);
    if (std::abs(spec.reverse) > 0.5)
        (void)member->SetAxis(spec.end, spec.start);
    (void)member->SetRoll(spec.rollRad);
    host::ObjectId id;
    {
        // The inner scope ends the write access to model space before the material step opens the
        // new member.
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return {};
        auto added = space->AppendEntity(std::move(member));
        if (!added)
            return {};
        id = *added;
    }
    // color was filled by the layer step above, so the material follows the colour found for the
    // layer and not one of the member's own.
    if (steel3d::Steel3D_State().stageMemberMaterials != 0)
        (void)Steel3D_AssignStageMaterial(id, color.Index(), transparency);
    return id;
}

// Base 100 and length 900 give an axis from z 100 to z 1000; the point's own z is ignored.
StageMemberSpec Vertical(const steel3d::MemberSteel& steel, const host::Point3d& point,
                         double rollRad, double baseHeight, double length)
{
    // The values go in by position and must keep the field order of StageMemberSpec.
    return {steel.kind,
            steel.name,
            true,
            kStageVerticalType,
            kStageMiddleCentre,
            {point.x, point.y, baseHeight},
            {point.x, point.y, baseHeight + length},
            0,
            rollRad};
}

StageMemberSpec Level(const steel3d::MemberSteel& steel, const host::Point3d& start,
                      const host::Point3d& end, double reverse, double height)
{
    return {steel.kind,
            steel.name,
            true,
            kStageLevelType,
            kStageTopCentre,
            {start.x, start.y, height},
            {end.x, end.y, height},
            reverse,
            0};
}

}  // namespace

void Steel3D_SetStageSteelLayer(host::Entity& entity, const std::wstring& kind, host::Color& color)
{
    const std::wstring& folder = steel3d::Steel3D_State().catalogueFolder;
    // Folder F and kind K look up F\K; an empty kind looks up F with no trailing backslash.
    const std::wstring key = kind.empty() ? folder : folder + L"\\" + kind;
    std::wstring layer;
    (void)Steel3D_FindRouteLayer(key, layer, color);
    if (layer.empty())
        layer = kStageFallbackLayer;
    // A copy of the colour is passed, so color still holds the looked-up one for the caller.
    Steel3D_SetLayerColor(entity, layer, host::Color(color));
    (void)entity.SetColorIndex(256);
}

int Steel3D_MakeStageColumn(const host::Point3d& point, double rollRad, double baseHeight,
                            double length, int transparency)
{
    (void)MakeStageMember(
        Vertical(steel3d::Steel3D_State().stageColumn, point, rollRad, baseHeight, length),
        transparency);
    return 0;
}

int Steel3D_MakeStageBeam(const host::Point3d& start, const host::Point3d& end, double reverse,
                          double height, int transparency)
{
    (void)MakeStageMember(Level(steel3d::Steel3D_State().stageBeam, start, end, reverse, height),
                          transparency);
    return 0;
}

int Steel3D_MakeMember(const host::Point3d& start, const host::Point3d& end, double reverse,
                       int transparency, std::wstring kind, std::wstring memberName,
                       host::ObjectId& id)
{
    id = MakeStageMember({std::move(kind), std::move(memberName), false, kStageLevelType,
                          kStageMiddleCentre, start, end, reverse, 0},
                         transparency);
    return 0;
}

int Steel3D_MakeRolledMember(const host::Point3d& start, const host::Point3d& end, double rollRad,
                             int transparency, std::wstring kind, std::wstring memberName,
                             host::ObjectId& id)
{
    // The reverse is fixed at 0 here, so the points keep their order and only the roll turns the
    // member.
    id = MakeStageMember({std::move(kind), std::move(memberName), false, kStageLevelType,
                          kStageMiddleCentre, start, end, 0, rollRad},
                         transparency);
    return 0;
}

int Steel3D_MakeHandrailRail(const host::Point3d& start, const host::Point3d& end, double reverse,
                             double height, int transparency)
{
    (void)MakeStageMember(Level(steel3d::Steel3D_State().stageRail, start, end, reverse, height),
                          transparency);
    return 0;
}

int Steel3D_MakeHandrailPost(const host::Point3d& point, double rollRad, double baseHeight,
                             double length, int transparency)
{
    (void)MakeStageMember(
        Vertical(steel3d::Steel3D_State().stagePost, point, rollRad, baseHeight, length),
        transparency);
    return 0;
}
