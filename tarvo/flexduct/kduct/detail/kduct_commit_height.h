// The start height S401 of a part the flexible-duct route commit makes, chosen from what the
// commit's census still holds, the level change and the last piece; and the height of a
// rectangular part in a route started at a riser symbol, by the part's symbol code. Pure rules,
// no drawing access.
#pragma once

#include <optional>

namespace tarvo::duct::flex {

struct KDuctHeightInputs {
    // Census entries left.
    int otherRisers = 0;
    int rbhpState = 0;
    bool rbvPending = false;
    bool rbtdVisible = false;
    int elbows45 = 0;
    int rbsthCount = 0;
    bool rbmsPending = false;
    // The part and the route.
    bool piece = false;
    bool levelChange = false;  // the level-change countdown is 2
    bool lastPieceHeightSet = false;
    int lastPieceHeight = 0;
    int reve = 0;
    bool riserTee = false;
    bool ljd461End = false;
    int previousHeight = 0;
    int paletteHeight = 0;  // P
    int paletteH = 0;       // the palette's H
    int midHeight = 0;      // M
    double levelChangeBase = 0.0;
};

enum class KDuctDiameterRule {
    Current,  // S120 from the current diameter (the palette's D when equal)
    Palette,  // S120 is the palette's D text
};

struct KDuctHeightChoice {
    int height = 0;
    bool lowersElbows = false;  // one 45-degree elbow of the census is used up
    KDuctDiameterRule diameter = KDuctDiameterRule::Current;
    std::optional<int> slopeSign;  // set by a piece during a level change
};

KDuctHeightChoice KDuctCore_ChooseStartHeight(const KDuctHeightInputs& in);

// A rectangular part of a route started at a riser symbol: c the palette height, h the palette's
// H, w the current width, step the item the code reads (H1: for 14, W2: for 25 and 27),
// reference the height reference (1 top, 2 centre, 3 bottom). Empty for codes without a rule.
std::optional<int> KDuctCore_RiserStartHeight(int symbolCode, int reference, bool hopperWithRiser,
                                              int c, int h, int w, int step);

}  // namespace tarvo::duct::flex
