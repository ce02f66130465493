// The picks of the section commands: the reference direction of a new section (a line, a route
// piece or a typed angle, or a room or block from which a section is made at once) and the pick of
// an existing lighting section.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

namespace gentani {

// Normal with the angle in degrees, or with createdSection set when a section was made from a
// room or a block; None for Enter; Cancel for Esc. prompt defaults to string 175.
host::Status PickReferenceAngle(double& angleDeg, host::Point3d& pickPoint,
                                const std::wstring& prompt, host::ObjectId& createdSection);
// Normal with id set to a block reference whose part name begins with "RKL" (any case); None for
// Enter without a pick; Cancel. The last entity picked before Enter is the answer.
host::Status PickLightingSection(host::ObjectId& id);
// Whether the block reference lies on the room-block layer "A71" (within an external reference,
// the part of its layer name after the last '|').
bool IsRoomBlock(host::ObjectId id, bool inXref);
bool IsRoomBlockLayer(std::wstring_view layer, bool inXref);
// The "ROOMNAME" attribute of a room block; empty when it has none.
std::wstring RoomNameAttribute(host::ObjectId roomBlock);
// Whether the part name begins with prefix, compared without case.
bool PartNameBeginsWith(host::ObjectId id, std::wstring_view prefix);

}  // namespace gentani
