// The size and height text of an isometric pipe piece: its size (S120, or the nominal size B120)
// and its height (S401 against the reference height $P04, with a TOP, BOP or COP prefix), placed
// beside the piece and turned to read well in the palette's view, and kept in the piece's own
// block when the piece is long enough for it.
#pragma once

#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxisopipe {

// The text for a piece's attribute record; sizeOnly for a vertical symbol piece (kind 7) or a
// sloped one, which get no height.
std::wstring SizeHeightText(const std::vector<std::wstring>& record, const PipeNoteSettings& notes,
                            bool sizeOnly);

// How the text turns for a piece at plan angle planDegrees (whole degrees, 0 to 359) in view
// index view: reading angle u, half-turn angle j (0 to 179), offset direction k, all in degrees,
// and whether the text is turned over.
struct TextTurn {
    int u = 0;
    int j = 0;
    int k = 0;
    bool turnedOver = false;
};
TextTurn TextTurnOf(int planDegrees, int partKind, int view);

// Builds and places the piece's text and appends it to the piece's block; nothing when both
// texts are off, the piece is no block reference, has no attribute record or fewer than two
// connection points, or is shorter than the text's width plus 100.
void DrawSizeHeightText(host::ObjectId piece);

}  // namespace kxisopipe
