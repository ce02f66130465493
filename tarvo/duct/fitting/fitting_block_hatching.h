// Hatching a placed duct piece or fitting in plan: its block definition's hidden outline is
// filled with the pattern exploded into plain lines marked as duct hatching, at the drawing's
// global scale x 0.5 and turned against the reference's rotation. Nothing is hatched in a
// section document. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class BlockRecord;
}

// Hatches one part: straight route pieces (detailed part kind 1) at 360 degrees, every other part
// at 360 minus its reference's rotation. pattern null or empty: the duct palette's current
// pattern. Nothing happens when the id cannot be opened or is no block reference.
void DuctCore_HatchFittingBlock(host::ObjectId part, const wchar_t* pattern);
// DuctCore_HatchFittingBlock with the pattern and a block refresh, for each non-null id.
void DuctCore_HatchFittingBlocks(const host::ObjectIdList& parts, const wchar_t* pattern);
// Chains the hidden outline of the record (open for write) and writes the hatch lines over it at
// (360 - angleDeg) degrees; pattern null or empty: the palette's. The route-piece flag only says
// what the caller hatches. No outline, no hatch. referenceLayer: the layer of the record's first
// block reference when the caller knows it (DuctCore_AddHatchLines).
void DuctCore_BuildHatchOutline(host::BlockRecord& record, const wchar_t* pattern, int routePiece,
                                double angleDeg, const std::wstring* referenceLayer = nullptr);

namespace tarvo::duct {

// The duct palette's current hatch pattern name; empty without a palette.
std::wstring PaletteHatchPattern();
// Erases the duct hatch lines (entities carrying KX_DUCT_HATCHING) of the record (open for
// write); the number erased.
int EraseDuctHatchLines(host::BlockRecord& record);

}  // namespace tarvo::duct
