// The registry of the palette's reads and the table elbow the engine keeps.
#include "tarvo/pipe/engine/pipe_palette_reads.h"

namespace tarvo::pipe {
namespace {

const PipePaletteReads*& Registered()
{
    static const PipePaletteReads* reads = nullptr;
    return reads;
}

}  // namespace

const PipePaletteReads* PaletteReads()
{
    return Registered();
}

void SetPaletteReads(const PipePaletteReads* reads)
{
    Registered() = reads;
}

bool LivePaletteRadiusBend()
{
    const PipePaletteReads* reads = PaletteReads();
    CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
    return palette != nullptr && reads->RadiusBend(*palette);
}

PipeTableElbow& TableElbow()
{
    static PipeTableElbow elbow;
    return elbow;
}

void ResetTableElbow()
{
    TableElbow() = PipeTableElbow{};
}

}  // namespace tarvo::pipe
