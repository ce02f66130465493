// The drag-update handlers of the duct route drag and their dispatch: on every cursor sample the
// dispatch picks one handler from the start object's kind and the symbol blocks of the preview;
// the handler recomputes the preview pieces' geometry from the start object and the dragged line
// (S, where the new duct starts, to E, the cursor), redraws them in place, names piece 0's
// fitting table and switches pieces on or off. Nothing is appended to or erased from the preview
// and nothing is written to the drawing. Main thread only, inside the host's drag loop.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// The drag-update callback: the start object is the last of startObjects. -1, with nothing done,
// for an empty list or a start kind no handler takes (4, 6 to 9, above 10); else 0, after every
// preview entity got the colour current at drag start.
int DuctCore_OnDragUpdate(dragdata* drag, const host::ObjectIdList& startObjects,
                          tarvo::duct::DuctPaletteModel* palette, host::Line* line);

// Every handler: the drag record, the duct palette, the dragged line S-E and the start object.
// Handlers starting at a fitting symbol take the drag record's cursor point in place of E. All
// return 0.

// New duct branched off a straight route piece: a tee, with a stub and a reducer of hopper kind 3
// or 0, or with a stub and a rectangular-round transition (also from an elbow or tee symbol).
int DuctCore_DragTeeOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start);
int DuctCore_DragTeeKind3ReducerOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start);
int DuctCore_DragTeeReducerOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start);
int DuctCore_DragTeeTransition(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectId start);
// From a tee symbol: the tee re-formed toward the cursor, or turned into a cross (with a stub and
// a reducer of hopper kind 3 or 0).
int DuctCore_DragTeeAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                          host::ObjectId start);
int DuctCore_DragCrossAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start);
int DuctCore_DragCrossKind3ReducerAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start);
int DuctCore_DragCrossReducerAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start);
// From an elbow symbol: turned into a tee (with a stub and a reducer of hopper kind 3 or 0), or
// re-formed toward the cursor.
int DuctCore_DragTeeAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start);
int DuctCore_DragElbowAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                              host::Line* line, host::ObjectId start);
int DuctCore_DragTeeKind3ReducerAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start);
int DuctCore_DragTeeReducerAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start);
// From a reducer symbol: a tee formed at the reducer.
int DuctCore_DragTeeAtHopper(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                             host::Line* line, host::ObjectId start);

// Route continued from the end of a straight piece: a straight run or a corner (elbow; elbow and
// reducer of hopper kind 3 or 0; elbow and offset piece; elbow and transition), or a
// forty-five-degree fitting. DuctCore_DragFromRouteEnd's forceFirstEnd, when given and 1, makes
// the piece's first end the far end.
int DuctCore_DragElbowFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start);
int DuctCore_DragElbowKind3ReducerFromPieceEnd(dragdata* drag,
                                               tarvo::duct::DuctPaletteModel* palette,
                                               host::Line* line, host::ObjectId start);
int DuctCore_DragElbowReducerFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                          host::Line* line, host::ObjectId start);
int DuctCore_DragElbowOffsetFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                         host::Line* line, host::ObjectId start);
int DuctCore_DragElbowTransition(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start);
int DuctCore_DragFromRouteEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                              host::Line* line, host::ObjectId start, int* forceFirstEnd);

// Rises, drops, inclines and risers: a tee with an incline pair, an incline pair from a piece
// end, a riser tee on a piece, a ninety-degree rise or drop at a piece end, a new duct from a
// riser or an incline symbol, and the two equipment-riser previews.
int DuctCore_DragTeeInclineOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start);
int DuctCore_DragBranchFromPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start);
int DuctCore_DragRiserTeeOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start);
int DuctCore_DragRiseDropFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                      host::Line* line, host::ObjectId start);
int DuctCore_DragAtRiserSymbol(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectId start);
int DuctCore_DragAtInclineSymbol(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start);
int DuctCore_DragEquipmentRiserElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                     host::Line* line, host::ObjectId start);
int DuctCore_DragEquipmentRiserIncline(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                       host::Line* line, host::ObjectId start);
