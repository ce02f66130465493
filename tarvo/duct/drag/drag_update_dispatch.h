// The choice the drag-update callback makes: which handler a cursor sample goes to, from the
// start object's kind and the symbol blocks counted among the preview entities. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace tarvo::duct {

struct RoutePreviewInputs;

// The preview's symbol counts by part name (DuctCore_CountDragSymbols).
struct DragSymbolCounts {
    int elbow = 0;       // RBL
    int tee = 0;         // RBT
    int cross = 0;       // RBC
    int incline = 0;     // RBSL
    int riser = 0;       // RBST
    int hopper0 = 0;     // RBH, hopper kind 0
    int transition = 0;  // RBV
    int fortyFive = 0;   // RB4
    int ninety = 0;      // RB9
    int offset = 0;      // RBMS
    int hopper3 = 0;     // RBHPHI, hopper kind 3

    // Every counter but elbow, tee and cross is 0.
    bool OthersZero() const;
};
DragSymbolCounts CountDragSymbolsOf(const dragdata* drag);

enum class DragUpdateHandler {
    None,
    TeeOnPiece,
    TeeKind3ReducerOnPiece,
    TeeReducerOnPiece,
    TeeTransition,
    TeeAtTee,
    CrossAtTee,
    CrossKind3ReducerAtTee,
    CrossReducerAtTee,
    TeeAtElbow,
    ElbowAtElbow,
    TeeKind3ReducerAtElbow,
    TeeReducerAtElbow,
    TeeAtHopper,
    ElbowFromPieceEnd,
    ElbowKind3ReducerFromPieceEnd,
    ElbowReducerFromPieceEnd,
    ElbowOffsetFromPieceEnd,
    ElbowTransition,
    FromRouteEnd,
    TeeInclineOnPiece,
    BranchFromPiece,
    RiserTeeOnPiece,
    RiseDropFromPieceEnd,
    AtRiserSymbol,
    AtInclineSymbol,
    EquipmentRiserElbow,
    EquipmentRiserIncline,
};

// The handler for a start object of kind partKind (DuctCore_GetPartKind) under the counts; the
// first matching rule wins. None for kinds no handler takes and for the combinations that do
// nothing. start is read only for the tee-with-inclines exception of the customer variant RVM.
DragUpdateHandler SelectDragUpdateHandler(int partKind, const DragSymbolCounts& counts,
                                          const RoutePreviewInputs& inputs, host::ObjectId start);

}  // namespace tarvo::duct
