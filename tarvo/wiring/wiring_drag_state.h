// What one wiring drag keeps between its callbacks (one wiring drag at a time), and the
// follow-up cancel state the drag shares with the equal connection and the equipment connection
// dialog. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CWiringView;

namespace tarvo::wiring {

// The step handler the palette calls for each point: (drag, route list, palette, accepted).
using WiringDragCallback = int (*)(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                                   int accepted);

struct WiringDragState {
    WiringDragCallback active = nullptr;  // the step handler now in charge
    double displayFactor = 1.0;           // drawing scale by its range factor, over 100
    host::ObjectId snapPart;              // the part under the cursor at the point in hand
    host::ObjectId startPart;             // the part picked at the first point
    host::ObjectId routeStartPiece;       // the part picked at the first point, taken or not
    host::ObjectId currentRouteGroup;     // the group of the route being drawn
    host::Point3d evenConnectReference;
    host::Point3d endConnectionPoint;     // the equipment connection point met at the end
    int endConnectionNumber = 0;          // and its 1-based number
    host::Point3d heldCornerPoint;        // the last corner before equipment, while it is held
    int endSymbolState = 0;               // 0 no end-symbol preview, else the end part's row + 1
    bool startedAtEquipment = false;
    // While the route end runs inside the equipment-end step: the drag builds the end symbol at
    // the equipment itself, so the route end draws none at the last piece.
    bool endingAtEquipment = false;
};

// The state of the running drag; ResetWiringDragState empties it (the test fixtures call it).
WiringDragState& WiringDrag();
void ResetWiringDragState();

// 0 nothing pending; 1 a host command ran during the drag and is cancelled when it ends; 2 that
// cancel waits for the end of the next KX_MAKE_WIRING drag. Reset to 0 with the drag state.
int& FollowUpCancelState();

}  // namespace tarvo::wiring
