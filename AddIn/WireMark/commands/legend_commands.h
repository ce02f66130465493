// The legend commands: KXWT_DRAWNOTE draws the legend of the pattern palette's current pattern,
// KXWT_GETNOTE reads a placed legend's project and pattern back for the palette. Main thread
// only.
#pragma once

namespace wiremark {

// Draws the legend of the hand-over block's pattern by dragging it into place; nothing without
// a pattern. Afterwards the pattern palette gets its command 241.
void DrawNoteCommand();
// Asks for a legend until one is picked: its names go to the hand-over block and the pattern
// palette gets message 0x7EE; anything else is refused with "凡例要素ではありません。"; a cancel
// sends the palette its command 241.
void GetNoteCommand();

}  // namespace wiremark
