// The drag updates of a new duct leaving equipment through an equipment riser: the rise elbow at
// the port, or a short straight stub followed by a pair of incline elbows.
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/drag/rise_drag_steps.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/ids.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using namespace tarvo::duct;

// Redraws the preview blocks of a duct leaving an equipment port on each drag update. Both
// handlers read the palette inputs and the dragged line's ends, then select piece 0 before drawing
// it at the port. They differ in how the height change is shown: one elbow on piece 0, or a stub
// on piece 0 with the incline pair on pieces 1 and 2.
constexpr double kRiserStubLength = 30.0;  // drawing units
constexpr int kRiserChoiceUp = 2;          // combo 403: the riser rises

}  // namespace

int DuctCore_DragEquipmentRiserElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                     host::Line* line, host::ObjectId /*start*/)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const double startHeight = DuctEngine().dragState.startHeight;
    // With no height difference there is nothing to rise or drop, so the elbow from an earlier
    // update is hidden.
    if (inputs.routeHeight == startHeight) {
        SetPieceOn(drag, 0, false);
        return 0;
    }
    Point3d s;
    Point3d e;
    DraggedLineEnds(line, s, e);
    // Equal heights have already returned, so 1 means a drop. From a start height of 2700, a route
    // height of 3000 gives down 0 and the opposite flag 1.
    const int down = inputs.routeHeight <= startHeight ? 1 : 0;
    SetPieceOn(drag, 0, true);
    SetCurrentPiece(0);
    (void)DuctCore_RedrawRiseElbowBlock(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), s,
                                        AngleSeenFrom(s, e), down, 1 - down, inputs.doubleLine,
                                        inputs.typeNumber);
    return 0;
}

int DuctCore_DragEquipmentRiserIncline(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                       host::Line* line, host::ObjectId /*start*/)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    Point3d s;
    Point3d e;
    DraggedLineEnds(line, s, e);
    const double dragAngleDeg = AngleSeenFrom(s, e);
    // The stub follows the cursor's direction but not its distance: from (0, 0) at 0 degrees it
    // ends at (30, 0).
    const Point3d stubEnd = host::PolarPoint(s, host::DegToRad(dragAngleDeg), kRiserStubLength);
    SetCurrentPiece(0);
    (void)DuctCore_StretchStraightBlock(PreviewPiece(drag, 0), s, stubEnd);
    // A choice other than 2 is drawn as a drop.
    const bool rises = DuctEngine().route.RiserChoice == kRiserChoiceUp;
    const Point3d inclineStart =
        host::PolarPoint(stubEnd, host::DegToRad(dragAngleDeg), ScaledSymbolStep());
    DrawInclinePair(drag, inputs, rises,
                    PairOnPiecesOneAndTwo(stubEnd, inclineStart, e, rises ? 1 : 0));
    return 0;
}
