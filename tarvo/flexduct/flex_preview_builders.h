// The fitting-preview builders of the flexible-duct route core: each redraws the fitting preview
// symbol at the route's last part for the rubber band. Flexible-duct routes are drawn as straight
// runs until the fitting symbols of flexible ducts are built, so the builders draw no fitting
// preview and leave the drag as it is; each returns 0. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;
namespace host {
class Entity;
}

// One builder: the palette, the rubber band (the drag's last preview) and the route's last part.
using KDuctPreviewBuilder = int (*)(CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);

int KDuctCore_PreviewRouteTee(CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewSymbolTee(CKDuctView& palette, host::Entity* rubberBand,
                               host::ObjectId lastPart);
int KDuctCore_PreviewSymbolCross(CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHiCross(CKDuctView& palette, host::Entity* rubberBand,
                                   host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHopperCross(CKDuctView& palette, host::Entity* rubberBand,
                                       host::ObjectId lastPart);
int KDuctCore_PreviewSlopeTee(CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewRouteElbow(CKDuctView& palette, host::Entity* rubberBand,
                                host::ObjectId lastPart);
int KDuctCore_PreviewSymbolElbow(CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolElbowL(CKDuctView& palette, host::Entity* rubberBand,
                                  host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHiTee(CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewSymbolHopperTee(CKDuctView& palette, host::Entity* rubberBand,
                                     host::ObjectId lastPart);
int KDuctCore_PreviewHopperHiTee(CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewHopperStep(CKDuctView& palette, host::Entity* rubberBand,
                                host::ObjectId lastPart);
int KDuctCore_PreviewHopperTee(CKDuctView& palette, host::Entity* rubberBand,
                               host::ObjectId lastPart);
int KDuctCore_PreviewHopperElbow(CKDuctView& palette, host::Entity* rubberBand,
                                 host::ObjectId lastPart);
int KDuctCore_PreviewEquipmentRiser(CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);
int KDuctCore_PreviewEquipmentRiserStretch(CKDuctView& palette, host::Entity* rubberBand,
                                           host::ObjectId lastPart);
int KDuctCore_PreviewOffset(CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_PreviewSquareRoundTee(CKDuctView& palette, host::Entity* rubberBand,
                                    host::ObjectId lastPart);
int KDuctCore_PreviewSquareRoundElbow(CKDuctView& palette, host::Entity* rubberBand,
                                      host::ObjectId lastPart);
int KDuctCore_PreviewStand(CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_PreviewRiserTee(CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_PreviewRiserInclineElbow(CKDuctView& palette, host::Entity* rubberBand,
                                       host::ObjectId lastPart);
int KDuctCore_PreviewSlope(CKDuctView& palette, host::Entity* rubberBand, host::ObjectId lastPart);
int KDuctCore_Preview45Symbol(CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);
int KDuctCore_Preview90Symbol(CKDuctView& palette, host::Entity* rubberBand,
                              host::ObjectId lastPart);

// The preview entry of the drag callbacks (route start, segment drag, join, undo): draws the
// fitting preview of a preview kind through the points (count of them). It draws none yet and
// returns 0; the drag keeps its previews. The whole preview of a kind is built by
// KDuctCore_BuildRoutePreview (tarvo/flexduct/preview); the drag callbacks switch to it with the
// piece updaters that re-form its pieces at every drag sample, which the callbacks' handling of
// the preview list waits for: owner "Flexible-duct previews follow the cursor".
int KDuctCore_DrawRoutePreview(int kind, dragdata* drag, const host::Point3d* points, int count,
                               CKDuctView& palette);
