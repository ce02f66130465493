// The shared steps of the rise, drop, incline and riser drag updates.
#include "tarvo/duct/drag/rise_drag_steps.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/entity.h"

namespace tarvo::duct {

// Callers describe two elbows in one InclinePair, and DrawInclinePair spreads its fields over two
// calls of RedrawInclineElbow, so the pieces share the first point, the end and the flags but go
// through opposite routines. The other helpers read shared engine state and options for the same
// drag updates. FittingSizeSetKeeper is the one that works by lifetime: it has to be created
// before a redraw changes the size set and destroyed after it.
InclinePair PairOnPiecesOneAndTwo(const host::Point3d& first, const host::Point3d& corner,
                                  const host::Point3d& end, int direction)
{
    InclinePair pair;
    pair.firstPiece = 1;
    pair.secondPiece = 2;
    pair.first = first;
    pair.firstCorner = pair.secondCorner = corner;
    pair.end = end;
    pair.direction = direction;
    return pair;
}

int RedrawInclineElbow(dragdata* drag, const DragUpdateInputs& inputs, bool up, int index,
                       int direction, const host::Point3d& first, const host::Point3d& corner,
                       const host::Point3d& end, int doubleLine, int typeNumber, int turnClass,
                       int lastFlag)
{
    // Nothing here puts the index back, so after DrawInclinePair the current piece is the pair's
    // second one.
    SetCurrentPiece(index);
    host::Point3d out1;
    host::Point3d out2;
    // Both routines take the same arguments, which lets one call serve both directions; the two
    // points they give back are dropped.
    auto* redraw = up ? &DuctCore_RedrawInclineUpElbowBlock : &DuctCore_RedrawInclineDownElbowBlock;
    return redraw(PreviewPiece(drag, index), RedrawPaletteOf(inputs), direction, first, corner, end,
                  out1, out2, doubleLine, typeNumber, turnClass, lastFlag);
}

void DrawInclinePair(dragdata* drag, const DragUpdateInputs& inputs, bool upFirst,
                     const InclinePair& pair)
{
    (void)RedrawInclineElbow(drag, inputs, upFirst, pair.firstPiece, pair.direction, pair.first,
                             pair.firstCorner, pair.end, pair.doubleLine, pair.typeNumber,
                             pair.turnClass, pair.lastFlag);
    (void)RedrawInclineElbow(drag, inputs, !upFirst, pair.secondPiece, pair.direction, pair.first,
                             pair.secondCorner, pair.end, pair.doubleLine, pair.typeNumber,
                             pair.turnClass, pair.lastFlag);
}

int RiserConnectionMode(const DragUpdateInputs& inputs)
{
    int modulus = 3;
    if (inputs.rectangular != 0)
        modulus = inputs.dragMode != 0 ? 4 : 5;
    // The remainder takes the sign of the counter, so a negative one is shifted into range: with
    // modulus 3, a counter of -1 gives -1 and then 2.
    const int mode = inputs.riserCounter % modulus;
    return mode < 0 ? mode + modulus : mode;
}

int PieceRaiseKind(tarvo::duct::DuctPaletteModel* palette, host::ObjectId piece,
                   host::Point3d& raisePoint)
{
    // With the option off, raisePoint keeps what the caller put in it and an earlier raise mark on
    // the palette stays set.
    if (DuctOptions().raise3dSpecially == 0)
        return 0;
    if (palette != nullptr)
        palette->m_n3DRaise = 1;
    double pieceRotationRad = 0.0;
    double paletteRotationRad = 0.0;
    double differenceDeg = 0.0;
    int sign = 0;
    return DuctCore_GetPieceRaise3D(piece, pieceRotationRad, paletteRotationRad, differenceDeg,
                                    raisePoint, sign);
}

double ScaledSymbolStep()
{
    return DuctCore_GetSymbolLength() * DisplayFactor();
}

FittingSizeSetKeeper::FittingSizeSetKeeper() : m_kept(DuctEngine().fittingSizeSet) {}

// Restoring here covers early returns from the caller's scope too.
FittingSizeSetKeeper::~FittingSizeSetKeeper()
{
    DuctEngine().fittingSizeSet = m_kept;
}

}  // namespace tarvo::duct
