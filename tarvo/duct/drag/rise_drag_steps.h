// Steps the rise, drop, incline and riser drag updates share: the pair of incline elbows, the
// riser connection mode, the 3D raise of the start piece and the fitting size set kept around
// one redraw. Main thread only.
#pragma once

#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

// One pair of incline elbows: the preview pieces they go to, the first point, each piece's
// corner and the end point, and what both routines get besides.
struct InclinePair {
    int firstPiece = 0;
    int secondPiece = 0;
    host::Point3d first;
    host::Point3d firstCorner;
    host::Point3d secondCorner;
    host::Point3d end;
    int direction = 0;
    int doubleLine = 0;
    int typeNumber = 0;
    int turnClass = 0;
    int lastFlag = 0;
};

// The pair drawn into pieces 1 and 2 at one corner, with the direction flag given and 0 for the
// single/double-line state, the type number, the turn class and the last flag.
InclinePair PairOnPiecesOneAndTwo(const host::Point3d& first, const host::Point3d& corner,
                                  const host::Point3d& end, int direction);

// Redraws the upward (up) or downward incline elbow into preview piece index, the current piece
// index set to it first. The redraw's result (-1 for a missing piece).
int RedrawInclineElbow(dragdata* drag, const DragUpdateInputs& inputs, bool up, int index,
                       int direction, const host::Point3d& first, const host::Point3d& corner,
                       const host::Point3d& end, int doubleLine, int typeNumber, int turnClass,
                       int lastFlag);
// The pair: its first piece by the upward routine and its second by the downward one when
// upFirst, the other way round otherwise.
void DrawInclinePair(dragdata* drag, const DragUpdateInputs& inputs, bool upFirst,
                     const InclinePair& pair);

// The riser-connection counter modulo 3 for a round palette, 4 for a rectangular one with a
// non-zero drag mode, 5 for a rectangular one in drag mode 0.
int RiserConnectionMode(const DragUpdateInputs& inputs);

// With 3DRAISESPECIALLY on: marks the palette as raised by a 3D rotation and gives the piece's
// raise kind (DuctCore_GetPieceRaise3D) and raise point; 0 with the option off.
int PieceRaiseKind(tarvo::duct::DuctPaletteModel* palette, host::ObjectId piece,
                   host::Point3d& raisePoint);

// The symbol length times the display factor.
double ScaledSymbolStep();

// Keeps the fitting size set and puts it back when it goes out of scope.
class FittingSizeSetKeeper {
public:
    FittingSizeSetKeeper();
    ~FittingSizeSetKeeper();
    FittingSizeSetKeeper(const FittingSizeSetKeeper&) = delete;
    FittingSizeSetKeeper& operator=(const FittingSizeSetKeeper&) = delete;

private:
    FittingSizeSet m_kept;
};

}  // namespace tarvo::duct
