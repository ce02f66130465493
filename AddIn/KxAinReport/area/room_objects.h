// The rooms of the outside custom-object module, reached only through the main plug-in's three
// forwarders (KXAddinCustomObj_Check, KXAddinCustomObjApi_GetRoomName and
// KXAddinCustomObj_GetDivisionLine), each bound by name at the moment of use. A room is an
// object the check answers 0 with type 5 for, with a name that is not empty.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

inline constexpr int kRoomObjectType = 5;
inline constexpr int kRoomOutlineMode = 4;

struct DrawingRoom {
    host::ObjectId id;
    std::wstring name;
    host::Matrix3d transform = host::Matrix3d::Identity();  // into the drawing's coordinates
    std::wstring link;                                      // the room's handle text
};

// Whether the two room forwarders (check and name) are exported by the main plug-in.
bool RoomCheckBound();
bool RoomNameBound();
bool RoomOutlineBound();

// The room's name when the object is a room; nullopt for anything else and without the exports.
std::optional<std::wstring> RoomNameOf(host::ObjectId id);

// The rooms of the working drawing's model space in drawing order, those inside the drawing of
// an external-reference insert (read into a side database kept until the next walk) with that
// insert's block transform; none without the exports.
std::vector<DrawingRoom> RoomsOfDrawing();
// Frees the side databases of the last walk (unload and the test fixtures).
void ResetRoomDrawings();

// The names of RoomsOfDrawing, each name once, in the order found.
std::vector<std::wstring> RoomNamesOfDrawing();

// The room's outline of mode 4 as its first entity's vertices (a lightweight polyline) with the
// first vertex again at the end; nullopt when the call fails or the first entity is no polyline.
// Every entity handed back is deleted here.
std::optional<std::vector<host::Point3d>> RoomOutlinePoints(host::ObjectId room);

}  // namespace kxreport
