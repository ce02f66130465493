// The elbow option of the joint direction.
#include "tarvo/pipe/engine/fittings/elbow_option.h"

#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

// Option text is tested before anything else: without "ON,ELBOW", or without a palette or
// registered reads, the answer is 0; after that a first placed part of kind 0 wins over the check
// box.
int PipeComn_IsElbowOptionOn(CPipeView* palette)
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr ||
        reads->JointDirectionOption(*palette).find(L"ON,ELBOW") == std::wstring::npos)
        return 0;
    const host::ObjectId first = reads->FirstPlacedPart(*palette);
    if (!first.IsNull() && PipeComn_GetPartKind(first) == 0)
        return 1;
    return reads->JointDirection(*palette) ? 1 : 0;
}
