// The palette's values of the fitting insertions and covers, through its registered reads.
#include "tarvo/pipe/engine/fittings/fitting_palette_values.h"

#include "tarvo/pipe/engine/pipe_palette_reads.h"

namespace tarvo::pipe {

// Copies palette state into plain value structs, read afresh at each call with nothing cached. The
// elbow read falls back on the live palette when given null; the cover read does not and returns
// its defaults instead. TakesCoversNow builds on the cover read, so a null palette is answered as
// false there.
std::optional<ElbowPaletteValues> ElbowPaletteValuesOf(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    if (reads == nullptr)
        return std::nullopt;
    CPipeView* window = palette != nullptr ? palette : reads->LivePalette();
    if (window == nullptr)
        return std::nullopt;
    ElbowPaletteValues values;
    values.radiusBend = reads->RadiusBend(*window);
    values.radiusText = reads->RadiusText(*window);
    values.outerDiameter = reads->SecondDiameter(*window);
    // The order counts: index 0 is the last height, index 1 the next one.
    values.levelChange[0] = reads->LastHeight3D(*window);
    values.levelChange[1] = reads->NextHeight3D(*window);
    values.heightReference = reads->HeightReference(*window);
    values.parametric3D = reads->Route3D(*window);
    values.optionText = reads->TcbOption(*window);
    return values;
}

CoverPaletteValues CoverPaletteValuesOf(CPipeView* palette)
{
    CoverPaletteValues values;
    const PipePaletteReads* reads = PaletteReads();
    if (reads == nullptr || palette == nullptr)
        return values;
    values.bendKind = reads->CornerKind(*palette);
    values.startPart = reads->LastPlacedPart(*palette);
    values.sizeText = reads->SizeText(*palette);
    values.jointDirection = reads->JointDirection(*palette);
    return values;
}

bool TakesCoversNow(CPipeView* palette)
{
    // Going through the struct keeps the no-palette default in one place, as bend kind 0 matches
    // neither 2 nor 3.
    const int kind = CoverPaletteValuesOf(palette).bendKind;
    return kind == 2 || kind == 3;
}

}  // namespace tarvo::pipe
