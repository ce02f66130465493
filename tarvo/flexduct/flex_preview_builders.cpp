// The flexible-duct fitting-preview builders; none draws a fitting preview yet.
#include "tarvo/flexduct/flex_preview_builders.h"

namespace {

int DrawNoFittingPreview()
{
    return 0;
}

}  // namespace

int KDuctCore_PreviewRouteTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                              host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                               host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolCross(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                 host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolHiCross(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                   host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolHopperCross(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                       host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSlopeTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                              host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewRouteElbow(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolElbow(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                 host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolElbowL(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                  host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolHiTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                 host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSymbolHopperTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                     host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewHopperHiTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                 host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewHopperStep(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewHopperTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                               host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewHopperElbow(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                 host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewEquipmentRiser(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                    host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewEquipmentRiserStretch(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                           host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewOffset(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                            host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSquareRoundTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                    host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSquareRoundElbow(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                      host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewStand(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                           host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewRiserTee(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                              host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewRiserInclineElbow(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                                       host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_PreviewSlope(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                           host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_Preview45Symbol(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                              host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_Preview90Symbol(CKDuctView& /*palette*/, host::Entity* /*rubberBand*/,
                              host::ObjectId /*lastPart*/)
{
    return DrawNoFittingPreview();
}

int KDuctCore_DrawRoutePreview(int /*kind*/, dragdata* /*drag*/, const host::Point3d* /*points*/,
                               int /*count*/, CKDuctView& /*palette*/)
{
    return DrawNoFittingPreview();
}
