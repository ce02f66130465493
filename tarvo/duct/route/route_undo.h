// The undo of the last step of a duct route drawing, run when the drag reports its undo keyword
// "U": the last straight piece placed goes, with the fittings placed after the piece before it,
// and the drag goes on from where that piece now ends. A riser symbol the route started from is
// never taken away. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace host {
class Document;
}

// Undoes the last step on the palette's committed-part list (the steps of this route) and its
// route-object list: nothing unless the last committed part is a straight piece. The linked
// counterparts of every erased part are appended to eraseList when linked is given (the caller
// erases them there).
void DuctCore_UndoLastStep(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                           host::ObjectIdList& eraseList, host::Document* linked);

// The undo with the linked document: the step undone here, a rise in progress given up, and the
// counterparts of the erased parts erased in the linked document.
void DuctCore_UndoRouteStep(dragdata* drag, tarvo::duct::DuctPaletteModel* palette);

namespace tarvo::duct {

// The lists one undo works on: the parts placed by the steps of the route, in order, and the
// route objects the palette hands to the route callbacks.
struct RouteUndoLists {
    host::ObjectIdList& steps;
    host::ObjectIdList& routeObjects;
};

// DuctCore_UndoLastStep on the lists given. true when something was undone.
bool UndoLastStep(dragdata& drag, tarvo::duct::DuctPaletteModel& palette,
                  const RouteUndoLists& lists, host::ObjectIdList& eraseList,
                  host::Document* linked);

}  // namespace tarvo::duct
