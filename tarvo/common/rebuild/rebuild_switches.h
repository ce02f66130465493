// Plug-in-wide switches that steer how a route piece's notes come back after its redraw. Each is
// 0 when the plug-in loads; the code that sets one puts the saved value back when it is done.
#pragma once

namespace tarvo::routeedit {

// On while a lump size or kind change of a duct or pipe run redraws its pieces: a size, height or
// use text of a pipe or duct whose automatic note is switched off is not put back (the customer
// variant オルムンド keeps them).
extern int LumpChangeActive;
// On while the annotation-modify commands redraw pieces: texts beyond an end stay.
extern int KeepOutlyingTexts;
// On while the block-in-erase command redraws pieces: the notes stay where the block has them.
extern int KeepNotesInPlace;
// On while a route move redraws the pieces it moved, and while the annotation carry-over redraws
// a replaced block's successor: only then may a text beyond an end go.
extern int RouteMoveActive;
// On while a piece is rebuilt after its notes were carried to it; the redraw runs no crossing
// search or automatic hiding while the drawing scale changes.
extern int CarryingNotes;
// On while a piece is rebuilt for its hatching.
extern int DuctHatchRebuild;
// The rebuild flag of the plane-link and route-group operations and the annotation text placing:
// on while a fitting block or route part is rebuilt along its route run. The rebuild keeps the
// duct hatching unclipped (the straight-piece drawing does not cut its hatch back around the
// texts) and the fitting calculators take the kept fitting's values. Cleared by the duct engine's
// reset as well.
extern int HatchClipOff;
// On while the route rework redraws pieces itself: the refresh after an edit then leaves the
// route symbols to it, as with the route-symbol keep switch off.
extern int KeepMarksSuspended;
// On while a piece whose rebuild erased the hide marks at its gaps is redrawn from its snapshot:
// the gaps get plain marks, no old mark being left to take the side from.
extern int PlainGapMarks;

}  // namespace tarvo::routeedit
