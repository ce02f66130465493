// The picture of the flexible-duct drag on every pointer move: the rubber band with its hatched
// piece beside the route axis by the palette's side alignment, the choice of the fitting preview
// at the route's last part, and the start fitting rebuilt to reach a located part. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;
struct KDuctPendingSymbols;
namespace host {
class Line;
}

// The fitting-preview builders the choice can call (kNone: the counts call for none; kNoRule:
// the last part's kind has no rule).
enum class KDuctFittingPreview {
    kNoRule,
    kNone,
    kEquipmentRiser,
    kEquipmentRiserStretch,
    k45Symbol,
    k90Symbol,
    kSlopeTee,
    kStand,
    kSlope,
    kHopperElbow,
    kHopperStep,
    kOffset,
    kHopperTee,
    kHopperHiTee,
    kSquareRoundElbow,
    kSquareRoundTee,
    kRouteElbow,
    kRouteTee,
    kSymbolHopperTee,
    kSymbolHiTee,
    kSymbolElbowL,
    kSymbolElbow,
    kSymbolHopperCross,
    kSymbolHiCross,
    kSymbolTee,
    kSymbolCross,
    kRiserInclineElbow,
    kRiserTee,
};

// The first matching rule of the last part's kind (0 equipment, 1 route piece, 2 elbow symbol,
// 3 tee symbol, 5 riser symbol) for the pending symbol counts; the equipment rules also read the
// riser selection and the pending preview kind (16 riser, 17 stretched riser).
KDuctFittingPreview KDuctCore_PickFittingPreview(int partKind, const KDuctPendingSymbols& counts,
                                                 int riserSelection, int pendingPreviewKind);

// Places the rubber band (the drag's last preview) and its hatched piece (the one before it)
// from the drag's base point to the drag point, beside the route axis by the side alignment,
// shifted for an eccentric reducer and coloured with the current colour; then chooses the
// fitting preview. The result of KDuctCore_ChooseFittingPreview; -1 for a null drag.
int KDuctCore_UpdateRubberBandPiece(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    const host::ObjectIdList& routeParts);

// Chooses and runs the fitting-preview builder for the route's last part and colours the drag's
// previews. 0 after a choice (none included); -1 without route parts or for a kind without rule.
int KDuctCore_ChooseFittingPreview(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   const host::ObjectIdList& routeParts);

// Rebuilds the start fitting (the first preview, an "RB" symbol) so that it reaches the snap
// point of a located part, arming the end-point callback for elbow-like tags, and appends a new
// rubber band from the corrected start to the snap point. A first preview whose tag matches no
// rule is left unchanged. 0.
int KDuctCore_FitStartFittingToTarget(dragdata* drag, const host::ObjectIdList& routeParts,
                                      CKDuctView& palette, const host::Point3d& snapPoint);
