// The use, size and height texts of a straight duct piece carried over its rebuild: captured from
// the old block before the rebuild, put back into the new block after it at the same place in the
// drawing, with the size and height numbers brought up to date. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace tarvo::duct {

struct CapturedPieceTexts;

// The piece's texts as it stands (cleared first; a piece that cannot be opened leaves it clear).
CapturedPieceTexts CapturePieceTexts(host::ObjectId piece);

// Writes the captured texts into the rebuilt piece's block: every text on a slot's layer takes the
// slot's values, or is erased when the slot was empty; a present slot without a text on its layer
// gets a new one. The size string is rebuilt when the piece's sizes differ from the old numbers,
// the height string always. -1 when the piece or its block cannot be opened, else 0.
int RestorePieceTexts(host::ObjectId piece, const CapturedPieceTexts& captured);

// The two halves the flexible-duct rework shares, with its own shape rule and strings: the
// capture with the size text read by the given shape, and the write of texts whose strings are
// already up to date (the texts' layout as RestorePieceTexts writes it).
CapturedPieceTexts CapturePieceTexts(host::ObjectId piece, bool rectangular);
int WritePieceTexts(host::ObjectId piece, const CapturedPieceTexts& texts);

// Writes size into every size text of the piece's block, keeping each text's leading blanks and
// its suffix. -1 when the piece or its block cannot be opened, else 0.
int SetSizeText(host::ObjectId piece, std::wstring_view size);

// Whether height texts show the elevation (SELV) rather than the height (S401).
bool HeightTextShowsElevation();

}  // namespace tarvo::duct

// The same over the engine's one captured record.
void DuctCore_CapturePieceTexts(host::ObjectId piece);
void DuctCore_RestorePieceTexts(host::ObjectId piece);
void DuctCore_SetSizeText(host::ObjectId piece, std::wstring_view size);
