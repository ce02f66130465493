// Two keywords of the route-edit drag: WM drags further objects along, LC holds the moving
// piece at an elbow the user picks. Main thread only, inside the drag.
#pragma once

#include "host/db/ids.h"

class CDrag;
struct dragdata;

namespace tarvo::routeedit {

struct RouteEditModel;

// Adds the objects not dragged yet to the extra selection: a block reference by its drag copy,
// anything else by a clone, each hidden while its copy stands in. 1, also when nothing was
// selected.
int AddLinkedMoveObjects(CDrag& drag, RouteEditModel& model, const host::ObjectIdList& selected);
// Asks for the objects (an ordinary selection) and adds them. 1.
int LinkedMoveKeyword(CDrag& drag, RouteEditModel& model);

// Takes the elbow as the target of the edit: the drag ends at its insertion point and its
// preview update runs once; a null elbow or one that is no elbow clears the target. 1.
int TakeElbowTarget(dragdata& data, host::ObjectId elbow);
// Asks for the elbow and takes it. 1.
int ElbowConnectKeyword(dragdata& data);

}  // namespace tarvo::routeedit
