// The ladder's structural members: rails, rungs and cage bars with the steel of the ladder
// settings (handed to the steel unit when they load), on the layer of their steel kind or
// "3DRUNGS".
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class BlockRecord;
class Color;
class Entity;
}  // namespace host

namespace rungs {

inline constexpr wchar_t kLadderMemberLayer[] = L"3DRUNGS";

// A vertical member from (base.x, base.y, bottomZ) up by length: kind 1 a rail, any other a cage
// bar; base.z and the two integers are not used. Appended to owner, else to model space.
host::ObjectId MakeVerticalMember(int kind, const host::Point3d& base, double rollRad,
                                  double bottomZ, double length, int, int,
                                  host::BlockRecord* owner);
// A level member from (start.x, start.y, z) to (end.x, end.y, z): kind 1 a rail piece, any other
// a rung; the points' own z and the two integers are not used.
host::ObjectId MakeMemberBetween(int kind, const host::Point3d& start, const host::Point3d& end,
                                 double rollRad, double z, int, int, host::BlockRecord* owner);
// The layer of the kind's route-layer row (key: the steel catalogue folder, "\" and the kind; the
// folder alone for an empty kind), "3DRUNGS" without one; the member's own colour by layer.
void SetMemberLayer(host::Entity& member, const std::wstring& kind, host::Color& color);

}  // namespace rungs
