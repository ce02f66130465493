// The pipe run edit at a riser fitting: before the drag starts, the end of a moving pipe piece
// that stands at a riser fitting (an elbow or tee drawn in elevation, or a chain of stand
// symbols ending at a nozzle) gets an offset the drag can stretch. A copy of the chosen plan
// elbow, turned half a turn, goes to the riser; the riser (or the whole chain about its nozzle)
// turns a quarter turn; a new piece joins the copy to it. The copy and the piece are provisional
// and every turn is recorded on the parts' records, so the drag's cancel puts all of it back.
// Main thread only, inside the route edit.
#pragma once

#include "host/db/ids.h"

#include <vector>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Runs the run edit for end part `fitting` (moved-part record partIndex) of the moving piece
// (route-piece record pieceIndex). side is the side of the piece the part is at (the lists given
// are that side's). The parts it walks go into runList and their record indexes into indexList;
// new records and preview copies join the model and the drag, previewCounter advancing. Leaves
// the drawing and the model as they were when the fitting is none it handles.
void RouteEdit_RunEditAtEnd(int side, RouteEditModel& model, int pieceIndex, int partIndex,
                            CDrag& drag, int& previewCounter, host::ObjectId movingPiece,
                            host::ObjectId fitting, host::ObjectIdList& runList,
                            std::vector<int>& indexList);

}  // namespace tarvo::routeedit
