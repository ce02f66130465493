/*
 * Picks a part's block factor from two candidates: the bare magnification, or that magnification
 * multiplied by the base and drawing scales. The kind decides which flags choose between them, and
 * kind 2 is split further by its drag type. The result passes through one rounding step at the
 * end, whichever branch gave it.
 */
#include "tarvo/equipment/palette/kiki_scale_factor.h"

namespace tarvo::equipment {
namespace {

constexpr int kDuctKind = 2;
constexpr int kFlexibleRiserDrag = 10;

// Equipment and variable parts: the magnification as it is when double-line or fixed, else
// scaled by the drawing.
double EquipmentRule(const ScaleFactorInputs& in, double drawingFactor)
{
    return in.doubleLine || in.fixedScale ? in.scale : drawingFactor;
}

}  // namespace

ScaleFactorResult ComputePartScaleFactor(const ScaleFactorInputs& in)
{
    const double drawingFactor = in.scale * in.scaleBase * in.drawingScale;
    ScaleFactorResult result;
    switch (in.kind) {
        case 0:
        case 5:
            result.factor = EquipmentRule(in, drawingFactor);
            break;
        case 4:
        case 7:
            result.factor = in.sourceLinkFlagSet || in.fixedScale ? in.scale : drawingFactor;
            break;
        default:
            // Drag type 10 is tested first; as a non-zero type it would otherwise fall into the
            // riser symbol branch below.
            if (in.kind == kDuctKind && in.dragType == kFlexibleRiserDrag) {
                result.factor = EquipmentRule(in, drawingFactor);
            } else if (in.kind == kDuctKind && in.dragType != 0) {
                // A duct riser symbol keeps its own size unless single-line symbols are scaled.
                if (!in.ductSymbolScaled || in.doubleLine) {
                    result.factor = 1.0;
                    result.magnificationReset = true;
                } else {
                    // A display factor of 0.01 or less counts as not set, so it cannot shrink the
                    // symbol to nothing.
                    result.factor = in.ductDisplayFactor > 0.01
                                        ? drawingFactor * in.ductDisplayFactor
                                        : drawingFactor;
                }
            } else if (in.doubleLine) {
                result.factor = in.scale;
            } else {
                result.factor =
                    in.routeFactor != 0 ? drawingFactor * in.routeFactor : drawingFactor;
            }
            break;
    }
    // With scale 1, base 0.01 and drawing scale 100 the product is about 1, and this makes it
    // exactly 1.
    if (result.factor >= 0.99 && result.factor <= 1.01)
        result.factor = 1.0;
    return result;
}

}  // namespace tarvo::equipment
