// Inside the drag framework: the class-wide state that one drag at a time uses, and the two
// channels every event goes through (the owner window or a callback, and the notify window).
#pragma once

#include "hostutil/drag/drag.h"

#include "host/editor/input_points.h"
#include "host/ui/fwd.h"

namespace hostutil::drag {

struct ClassState {
    int dragState = 0;  // 0 no drag; 1 from the start of the loop; +1 per accepted point
    host::ObjectId initId;
    host::Point3d initPoint;
    int initState = 0;
    double scale = 1.0;
    host::Window* notifyWindow = nullptr;
    void* notifyPointer = nullptr;
    DragVoidFunc moveFunc = nullptr;
    DragVoidFunc okFunc = nullptr;
    DragVoidFunc cancelFunc = nullptr;
    DragVoidFunc previousFunc = nullptr;
    std::wstring customObjFile;
    int autoPickMode = 0;
    std::vector<host::Point3d> autoPoints;
    host::ObjectIdList autoIds;
    std::vector<std::pair<host::Point3d, host::ObjectId>> autoPicks;
    host::Document* activeDocument = nullptr;
    CDrag* running = nullptr;                           // the drag in its loop
    CDrag* filterDrag = nullptr;                        // the drag the input-point filter serves
    host::InputPointFilter* displacedFilter = nullptr;  // registered before the drag began
    CToolTipEx* toolTip = nullptr;                      // tooltip of the running drag
    host::Entity* xDimension = nullptr;
    host::Entity* yDimension = nullptr;
    // Points the filter kept from the host's last input point.
    host::Point3d lastRaw;
    host::Point3d lastOsnapped;
    host::Point3d lastComputed;
    std::wstring lastTypedText;
};

ClassState& Shared();

// Sends msg to the notify window; 0 when there is none.
host::LResult SendNotify(host::MessageId msg, host::WParam wParam, dragdata& data);
// Sends msg to the drag's owner window; 0 when there is none.
host::LResult SendOwner(const CDrag& drag, host::MessageId msg, host::WParam wParam,
                        dragdata& data);
bool HasOwner(const CDrag& drag);
// The owner's DRAGMSG_MOVE, or the move callback without owner window.
void OwnerMove(CDrag& drag, host::WParam wParam);
// Calls a class-wide function when set.
void CallClass(DragVoidFunc func, dragdata& data);

// Deletes the two readout dimensions and forgets them.
void DeleteReadoutDimensions();
// Creates the two readout dimensions when missing.
void CreateReadoutDimensions();

// The input-point filter of the module (drag_filter.cpp).
host::InputPointFilter& Filter();

// The current drawing's view window; null without one (drag_screen.cpp).
host::WindowHandle DrawingView();

}  // namespace hostutil::drag
