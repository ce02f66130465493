// The start-height rules of committed flexible-duct parts.
#include "tarvo/flexduct/kduct/detail/kduct_commit_height.h"

#include <optional>

namespace tarvo::duct::flex {
namespace {

// The riser value: the previous height, or the last piece's height (raised by half the H where
// the route ends at an LJD461 riser) once a piece is known and the part is no piece or hopper.
KDuctHeightChoice KDuctRiserValue(const KDuctHeightInputs& in)
{
    KDuctHeightChoice choice;
    choice.lowersElbows = true;
    if (in.piece || !in.lastPieceHeightSet || in.reve != 0)
        choice.height = in.previousHeight;
    else
        choice.height = in.lastPieceHeight + (in.ljd461End ? in.paletteH / 2 : 0);
    return choice;
}

KDuctHeightChoice KDuctHeightOf(int height, bool lowersElbows)
{
    KDuctHeightChoice choice;
    choice.height = height;
    choice.lowersElbows = lowersElbows;
    return choice;
}

KDuctHeightChoice KDuctPaletteOrLast(const KDuctHeightInputs& in, bool paletteHeight)
{
    return KDuctHeightOf(paletteHeight ? in.paletteHeight : in.lastPieceHeight, false);
}

// Step 8: what is left after the elbows and the RBSTH risers.
KDuctHeightChoice KDuctFinalStep(const KDuctHeightInputs& in)
{
    if (in.rbmsPending)
        return KDuctRiserValue(in);
    if (in.levelChange && in.piece)
        return KDuctHeightOf(in.midHeight, true);
    return KDuctHeightOf(in.paletteHeight, true);
}

// The 45-degree elbows, the RBSTH risers and a pending RBMS, in that order; nullopt when none
// of them is in the census.
std::optional<KDuctHeightChoice> KDuctElbowRiserStep(const KDuctHeightInputs& in)
{
    if (in.elbows45 > 0)
        return in.levelChange ? KDuctRiserValue(in) : KDuctFinalStep(in);
    if (in.rbsthCount != 0)
        return KDuctFinalStep(in);
    if (in.rbmsPending)
        return KDuctRiserValue(in);
    return std::nullopt;
}

// Step 7: a hopper, a pending RBV or a visible RBTD is in the census.
KDuctHeightChoice KDuctSymbolStep(const KDuctHeightInputs& in)
{
    if (const std::optional<KDuctHeightChoice> choice = KDuctElbowRiserStep(in))
        return *choice;
    if (in.levelChange && in.piece)
        return KDuctHeightOf(in.midHeight, false);
    return KDuctPaletteOrLast(in, in.rbtdVisible || !in.lastPieceHeightSet || in.reve != 0 ||
                                      (in.piece && !in.rbvPending));
}

}  // namespace

KDuctHeightChoice KDuctCore_ChooseStartHeight(const KDuctHeightInputs& in)
{
    if (in.otherRisers > 0)
        return KDuctRiserValue(in);
    if (in.rbhpState != 0 || in.rbvPending || in.rbtdVisible)
        return KDuctSymbolStep(in);
    if (const std::optional<KDuctHeightChoice> choice = KDuctElbowRiserStep(in))
        return *choice;
    KDuctHeightChoice choice;
    if (in.levelChange && in.piece) {
        choice.height = in.midHeight;
        choice.slopeSign = in.levelChangeBase > in.paletteHeight ? -1 : 1;
    } else {
        choice = KDuctPaletteOrLast(
            in, in.piece || !in.lastPieceHeightSet || in.reve != 0 || in.riserTee);
    }
    choice.diameter = KDuctDiameterRule::Palette;
    return choice;
}

std::optional<int> KDuctCore_RiserStartHeight(int symbolCode, int reference, bool hopperWithRiser,
                                              int c, int h, int w, int step)
{
    switch (symbolCode) {
        case 1:
        case 2:
            if (hopperWithRiser && reference == 1)
                return c + h - w;
            if (hopperWithRiser && reference == 2)
                return c - (w - h) / 2;
            return c;
        case 8:
        case 9:
            return c;
        case 14:
        case 25:
        case 27:
            if (reference == 1)
                return c + h - step;
            if (reference == 2)
                return c - (step - h) / 2;
            return c;
        default:
            return std::nullopt;
    }
}

}  // namespace tarvo::duct::flex
