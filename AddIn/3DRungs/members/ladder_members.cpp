/*
 * Builds the ladder's straight members by picking a role's steel from the steel unit's shared
 * state and passing it on with two end points. The state is read at each call, so the ladder
 * settings must be loaded before a member is made.
 */
#include "AddIn/3DRungs/members/ladder_members.h"

#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/steel_state.h"

namespace rungs {

namespace {

constexpr int kLadderVerticalType = 1;
constexpr int kLadderLevelType = 0;

// Kind 1 means the rail steel here and in LevelSteel; the other kinds differ, being cage steel for
// uprights and rung steel for level members.
const steel3d::MemberSteel& VerticalSteel(int kind)
{
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    return kind == 1 ? state.side : state.cage;
}

const steel3d::MemberSteel& LevelSteel(int kind)
{
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    return kind == 1 ? state.side : state.support;
}

}  // namespace

host::ObjectId MakeVerticalMember(int kind, const host::Point3d& base, double rollRad,
                                  double bottomZ, double length, int, int,
                                  host::BlockRecord* owner)
{
    const steel3d::MemberSteel& steel = VerticalSteel(kind);
    // The base gives only x and y: bottomZ 300 and length 2000 run the member from 300 to 2300.
    return Steel3D_CreateMemberOfSteel(steel.kind, steel.name, kLadderVerticalType,
                                       {base.x, base.y, bottomZ},
                                       {base.x, base.y, bottomZ + length}, rollRad,
                                       kLadderMemberLayer, owner);
}

host::ObjectId MakeMemberBetween(int kind, const host::Point3d& start, const host::Point3d& end,
                                 double rollRad, double z, int, int, host::BlockRecord* owner)
{
    const steel3d::MemberSteel& steel = LevelSteel(kind);
    // Both ends get the same z, so the member stays level even when the given points differ in
    // height.
    return Steel3D_CreateMemberOfSteel(steel.kind, steel.name, kLadderLevelType,
                                       {start.x, start.y, z}, {end.x, end.y, z}, rollRad,
                                       kLadderMemberLayer, owner);
}

void SetMemberLayer(host::Entity& member, const std::wstring& kind, host::Color& color)
{
    Steel3D_SetMemberLayerOr(member, kind, color, kLadderMemberLayer);
}

}  // namespace rungs
