// The join of a flexible-duct route piece to a lower equipment port with a 45-degree incline:
// the check with its refusals, and the two segments drawn through the route's own preview, drag
// line, piece updater and commit. Main thread only.
#pragma once

#include "tarvo/duct/drag/connect45_plan.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

class CDrag;
class CKDuctView;
struct dragdata;

namespace tarvo::flexduct {

// Reads the piece (length between its connection points, direction, level S401, shape and size)
// and the port level of the equipment at port (a rectangular piece's lowered by half its S122),
// and plans the incline as the duct's drop does; the piece's level is kept as the connection
// level even when the join is refused, and each refusal is printed. nullopt, with nothing
// changed, when the piece is no straight route piece. portLevelText, when given, gets the port
// level as read (a rectangular piece's rewritten "%f").
std::optional<duct::Connect45Plan> CheckFlexConnect45(host::ObjectId piece,
                                                      host::ObjectId equipment,
                                                      const host::Point3d& port,
                                                      std::wstring* portLevelText = nullptr);

}  // namespace tarvo::flexduct

// What the segment drag hands over: the route piece, the equipment, the route end and the port.
struct KDuctConnect45Request {
    host::ObjectId piece;
    host::ObjectId equipment;
    host::Point3d routeEnd;
    host::Point3d port;
};

// Checks the join; when it fits, applies the palette's change table and draws the two segments
// (the upper point t to the lower point o, then o to the port) with the connection state set for
// each; the state is clear again afterwards. Nothing without a drag. 0.
int KDuctCore_Connect45ToEquipment(dragdata* data, CKDuctView& palette, CDrag* drag,
                                   host::ObjectIdList& routeParts,
                                   const KDuctConnect45Request& request);
