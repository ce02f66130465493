// The model of the wire-group hit command: every wiring piece of the picked group that runs along
// the first one moves whole, with the parts at its ends. The end collection of each piece belongs
// to the accept step of the route edit and is reached through a registry it fills at load; until
// it does, every piece record is dropped. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <vector>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;
struct RouteEditPart;
struct RouteEditPiece;

// What the end collection gives for one piece of the parallel model.
struct ParallelPieceEnds {
    std::unique_ptr<RouteEditPart> startPart;  // null: no part at the piece's first end
    std::unique_ptr<RouteEditPart> endPart;
    unsigned startPartPoint = 0;  // the part's connection-point number at the piece
    unsigned endPartPoint = 0;
    std::vector<std::unique_ptr<RouteEditPiece>> furtherPieces;
};

// 0 with the ends filled; any other answer refuses the piece.
using ParallelEndCollection = int (*)(CDrag& drag, const RouteEditPiece& piece,
                                      const host::ObjectIdList& group, ParallelPieceEnds& ends);
void SetParallelEndCollection(ParallelEndCollection collection);

// Empties the drag's previews, then adds a record and a preview copy for every route piece of
// objects whose direction, rounded to a whole degree, is that of the first object or its
// opposite; a piece joins the model with the records its end collection gives.
void RouteEdit_BuildParallelWiringModel(CDrag& drag, const host::ObjectIdList& objects,
                                        RouteEditModel& model);

}  // namespace tarvo::routeedit
