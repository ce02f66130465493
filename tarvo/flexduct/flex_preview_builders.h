// The fitting-preview builders of the flexible-duct route core: each re-forms the fitting preview
// at the route's last part for the rubber band, through the preview piece updater the drag's pick
// names (tarvo/flexduct/preview/flex_piece_updaters.h); each returns 0. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;
namespace host {
class Entity;
}

// One builder: the drag, the palette, the rubber band (the drag's last preview) and the route's
// last part.
using KDuctPreviewBuilder = int (*)(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);

int KDuctCore_PreviewRouteTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewSymbolTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                               host::ObjectId lastPart);
int KDuctCore_PreviewSymbolCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHiCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                   host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHopperCross(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                       host::ObjectId lastPart);
int KDuctCore_PreviewSlopeTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewRouteElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                host::ObjectId lastPart);
int KDuctCore_PreviewSymbolElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolElbowL(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                  host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHiTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHopperTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                     host::ObjectId lastPart);
int KDuctCore_PreviewHopperHiTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewHopperStep(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                host::ObjectId lastPart);
int KDuctCore_PreviewHopperTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                               host::ObjectId lastPart);
int KDuctCore_PreviewHopperElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewEquipmentRiser(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);
int KDuctCore_PreviewEquipmentRiserStretch(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                           host::ObjectId lastPart);
int KDuctCore_PreviewOffset(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_PreviewSquareRoundTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);
int KDuctCore_PreviewSquareRoundElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                      host::ObjectId lastPart);
int KDuctCore_PreviewStand(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_PreviewRiserTee(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewRiserInclineElbow(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                                       host::ObjectId lastPart);
int KDuctCore_PreviewSlope(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_Preview45Symbol(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_Preview90Symbol(dragdata* drag, CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);

