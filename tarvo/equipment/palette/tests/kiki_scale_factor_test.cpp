// The block scale factor of a placed part by palette kind, line mode and the route factors.
#include "tarvo/equipment/palette/kiki_scale_factor.h"

#include <gtest/gtest.h>

namespace tarvo::equipment {
namespace {

// Each row changes a few fields of one shared set of inputs, so a failing row points at the rule
// it exercises. The base factor is scale times scaleBase times drawingScale, 50 * 0.01 * 100 = 50,
// and the expected values follow from it.
TEST(KikiScaleFactor, EachKindTakesItsOwnRule)
{
    struct Case {
        const char* what;
        ScaleFactorInputs in;
        double factor;
        bool reset;
    };
    // Unless a case says otherwise: magnification 50, base 0.01, drawing scale 100 (f = 50).
    const auto with = [](int kind, auto change) {
        // A fresh set of inputs is built per call, so a change made for one case cannot leak into
        // the next.
        ScaleFactorInputs in;
        in.kind = kind;
        in.scale = 50;
        in.scaleBase = 0.01;
        in.drawingScale = 100;
        change(in);
        return in;
    };
    // For a case that needs the base values exactly as they stand.
    const auto same = [](ScaleFactorInputs&) {};
    const Case cases[] = {
        {"equipment single-line", with(0, [](auto& in) { in.drawingScale = 30; }), 15, false},
        {"equipment double-line", with(0, [](auto& in) { in.doubleLine = true; }), 50, false},
        {"equipment fixed",
         with(0,
              [](auto& in) {
                  // A fixed scale ignores the drawing scale: the result is 50, where the
                  // single-line case above gets 50 * 0.01 * 30 = 15.
                  in.fixedScale = true;
                  in.drawingScale = 30;
              }),
         50, false},
        {"variable part", with(5, [](auto& in) { in.drawingScale = 200; }), 100, false},
        {"flexible duct riser",
         with(2,
              [](auto& in) {
                  // Drag type 10 follows the drawing scale, 50 * 0.01 * 30 = 15, while drag type 1
                  // below gives 1 and asks for a reset unless duct symbols are scaled.
                  in.dragType = 10;
                  in.drawingScale = 30;
              }),
         15, false},
        {"duct riser, symbols not scaled", with(2, [](auto& in) { in.dragType = 1; }), 1, true},
        {"duct riser double-line",
         with(2,
              [](auto& in) {
                  in.dragType = 1;
                  in.ductSymbolScaled = true;
                  in.doubleLine = true;
              }),
         1, true},
        {"duct riser scaled by the duct display factor",
         with(2,
              [](auto& in) {
                  in.dragType = 1;
                  in.ductSymbolScaled = true;
                  // The display factor multiplies the base factor: 50 * 0.4 = 20.
                  in.ductDisplayFactor = 0.4;
              }),
         20, false},
        {"duct riser with a display factor too small",
         with(2,
              [](auto& in) {
                  in.dragType = 1;
                  in.ductSymbolScaled = true;
                  // A factor this small is ignored rather than applied: the result is 50, not 50 *
                  // 0.01 = 0.5.
                  in.ductDisplayFactor = 0.01;
              }),
         50, false},
        {"plain duct part with the route factor",
         with(2,
              [](auto& in) {
                  in.routeFactor = 0.5;
                  in.ductSymbolScaled = true;
              }),
         25, false},
        {"copy of a double-line source", with(4, [](auto& in) { in.drawingScale = 30; }), 50,
         false},
        {"copy of a single-line source",
         with(4,
              [](auto& in) {
                  // With the flag cleared the copy follows the drawing scale and gets 15. The copy
                  // above leaves the flag at its default and stays at 50 under the same drawing
                  // scale of 30.
                  in.sourceLinkFlagSet = false;
                  in.drawingScale = 30;
              }),
         15, false},
        {"fixed copy of a single-line source",
         with(7,
              [](auto& in) {
                  in.sourceLinkFlagSet = false;
                  in.fixedScale = true;
              }),
         50, false},
        {"pipe route part with the route factor", with(1, [](auto& in) { in.routeFactor = 2; }),
         100, false},
        {"route part without a route factor", with(3, same), 50, false},
        {"double-line route part",
         with(6,
              [](auto& in) {
                  // Double-line wins over the route factor: the result stays 50 instead of 50 * 2
                  // = 100.
                  in.doubleLine = true;
                  in.routeFactor = 2;
              }),
         50, false},
        {"cable-rack riser near 1",
         with(8,
              [](auto& in) {
                  in.scale = 1;
                  // The product is 1 * 0.01 * 100.5 = 1.005, near enough to 1 to become 1.
                  in.drawingScale = 100.5;
              }),
         1, false},
    };
    for (const Case& c : cases) {
        const ScaleFactorResult result = ComputePartScaleFactor(c.in);
        EXPECT_DOUBLE_EQ(result.factor, c.factor) << c.what;
        EXPECT_EQ(result.magnificationReset, c.reset) << c.what;
    }
}

TEST(KikiScaleFactor, AResultCloseToOneBecomesExactlyOne)
{
    ScaleFactorInputs in;
    in.kind = 0;
    in.scaleBase = 0.01;
    in.drawingScale = 100;
    // With base 0.01 and drawing scale 100 the factor equals the scale itself. Both 0.99 and 1.01
    // still count as close, and the comparison is exact because the result must be 1.0 and not
    // merely near it.
    for (const double scale : {0.99, 1.005, 1.01}) {
        in.scale = scale;
        EXPECT_EQ(ComputePartScaleFactor(in).factor, 1.0) << scale;
    }
    // 1.02 and 0.98 lie outside the band and must come through unchanged.
    in.scale = 1.02;
    EXPECT_DOUBLE_EQ(ComputePartScaleFactor(in).factor, 1.02);
    in.scale = 0.98;
    EXPECT_DOUBLE_EQ(ComputePartScaleFactor(in).factor, 0.98);
}

}  // namespace
}  // namespace tarvo::equipment
