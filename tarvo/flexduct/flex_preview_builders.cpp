// The flexible-duct fitting-preview builders over the preview piece updaters.
#include "tarvo/flexduct/flex_preview_builders.h"

#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "host/db/entities/line.h"

namespace {

host::Line* BandLine(host::Entity* rubberBand)
{
    return dynamic_cast<host::Line*>(rubberBand);
}

}  // namespace

int KDuctCore_PreviewRouteTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteTee(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragTeeTurn(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragTeeToCross(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolHiCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragTeeCrossReducerHI(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolHopperCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragTeeCrossReducer(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSlopeTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteTeeIncline(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewRouteElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteElbow(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragElbowToTee(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolElbowL(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragElbowReshape(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolHiTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragElbowTeeReducerHI(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSymbolHopperTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragElbowTeeReducer(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewHopperHiTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteTeeReducerHI(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewHopperStep(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteElbowReducerHI(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewHopperTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteTeeReducer(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewHopperElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteElbowReducer(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewEquipmentRiser(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragEquipmentRiser(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewEquipmentRiserStretch(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragEquipmentIncline(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewOffset(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteElbowOffset(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSquareRoundTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragTeeTransition(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSquareRoundElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteElbowTransition(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewStand(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteRiserTee(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewRiserTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragStandRiserTee(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewRiserInclineElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragStandIncline(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_PreviewSlope(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRouteIncline(drag, palette, BandLine(rubberBand), lastPart);
}

int KDuctCore_Preview45Symbol(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRoute45Elbow(drag, palette, BandLine(rubberBand), lastPart, nullptr);
}

int KDuctCore_Preview90Symbol(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
        host::ObjectId lastPart)
{
    return KDuctCore_DragRoute90Elbow(drag, palette, BandLine(rubberBand), lastPart);
}
