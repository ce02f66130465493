// The break-mark commands: KX_BREAK_MARK (double-line mode, "M" switching to single-line mode and
// back), KX_BREAK_MARKD (double-line only) and KX_BREAK_MARKS (single-line only).
#pragma once

enum class BreakMarkModeEnd : int {
    Ended = 0,  // cancelled, or a failure ended the mode
    Switch,     // the user typed "M"
};

// Single-line marks at picked points of single-line route pieces, turned along the piece's
// connection points, at the drawing scale; keywords S, H, P choose the symbol (and M switches when
// allowed).
BreakMarkModeEnd BreakMark_PlaceSingle(bool switchAllowed);
// Double-line marks across a route between two picked points (a third point places a second mark
// opposite, unless QMTOOL is on); keywords D, Z choose the symbol (and M switches when allowed).
BreakMarkModeEnd BreakMark_PlaceDouble(bool switchAllowed);

void BreakMarkCommand();
void BreakMarkDoubleCommand();
void BreakMarkSingleCommand();
