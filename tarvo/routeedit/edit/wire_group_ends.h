// The end collection of the wire-group hit's parallel model: for a wiring piece that moves whole,
// the one fitting or equipment at each of its ends moves with it, and the pieces branching off
// such an end part stretch, so long as they all leave in one direction (or its opposite). Main
// thread only, before the drag starts.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <vector>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;
struct RouteEditPart;
struct RouteEditPiece;

// The piece's direction from its first to its second connection point, rounded half up to a
// whole degree, in [0, 360); 0 without two connection points.
double WholeDegreeDirection(host::ObjectId piece);

// What the collection works with: the group selection, the edit-group number its records take,
// the drag with the position its next preview takes, the caller's record counter (the number the
// next piece record will have) and part counter (the index the next part record will have in the
// model's parts). The counters advance as records are made.
struct ParallelEndContext {
    CDrag& drag;
    const RouteEditModel& model;
    const host::ObjectIdList& selection;
    int group = 0;
    int& previewCounter;
    int& recordCounter;
    unsigned& partCounter;
};

// What the collection gives for one piece.
struct ParallelPieceEnds {
    std::unique_ptr<RouteEditPart> startPart;  // null: no single part at the piece's first end
    std::unique_ptr<RouteEditPart> endPart;
    unsigned startPartIndex = 0xffff;  // the part counter each took
    unsigned endPartIndex = 0xffff;
    unsigned startPartPoint = 0xffff;  // the part's connection-point number at the piece
    unsigned endPartPoint = 0xffff;
    std::vector<std::unique_ptr<RouteEditPiece>> furtherPieces;  // the stretched branch pieces
    std::vector<int> furtherGroups;  // the record counter each branch piece took
};

// At each end of the piece (its first two connection points): the fittings, symbols and equipment
// of the selection there; exactly one of them becomes a moved-part record with a preview copy,
// and the branch pieces beyond it are collected. 0; -1 when the branches at an end leave in more
// than one direction, with everything collected for the piece dropped.
int CollectParallelEndParts(ParallelEndContext& context, host::ObjectId piece,
                            ParallelPieceEnds& ends);

// The branch pieces of the selection meeting endPart (numbered partIndex in the model's parts;
// its connection-point number at the piece is pointAtPiece): those not along the piece must all
// run one way or its opposite, each becomes a stretched-piece record tied to the end part. 0, or
// -1 when they run in more than one direction besides the piece's.
int CollectParallelBranchPieces(ParallelEndContext& context, host::ObjectId piece,
                                host::ObjectId endPart, unsigned partIndex, unsigned pointAtPiece,
                                ParallelPieceEnds& ends);

}  // namespace tarvo::routeedit
