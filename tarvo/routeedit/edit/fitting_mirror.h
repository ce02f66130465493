// Mirroring the preview of a fitting while a route edit drags it: an elbow, tee, slope elbow or
// slope tee whose joint with a route piece turns by 180 degrees or more against the piece's
// direction before the drag is mirrored about the line across that piece, and the mirror is
// remembered in its record for the accept step. Main thread only, at every drag sample.
#pragma once

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Checks every moved fitting of the model against the pieces tied to its ends and mirrors the
// previews whose joint flipped; nothing in a section document. A duct, wiring or rack elbow whose
// bend is not exactly 90 degrees is never mirrored; a tee whose joint swings onto its through run
// is left alone.
void MirrorFlippedFittingsInDrag(RouteEditModel& model, CDrag& drag);

}  // namespace tarvo::routeedit
