// Mirroring the preview of a fitting while a route edit drags it: an elbow, tee, slope elbow or
// slope tee whose joint with a route piece turns by 180 degrees or more against the piece's
// direction before the drag is mirrored about the line across that piece, and the mirror is
// remembered in its record for the accept step. Main thread only, at every drag sample.
#pragma once

#include <vector>

class CDrag;

namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace tarvo::routeedit {

struct RouteEditModel;

// Checks every moved fitting of the model against the pieces tied to its ends and mirrors the
// previews whose joint flipped; nothing in a section document. A duct, wiring or rack elbow whose
// bend is not exactly 90 degrees is never mirrored; a tee whose joint swings onto its through run
// is left alone.
void MirrorFlippedFittingsInDrag(RouteEditModel& model, CDrag& drag);

struct RouteEditPart;

// Carries the mirror the drag left on a part's preview over to the real part when the edit is
// accepted. The part takes the preview's scale factors when they differ; then a cable-rack part
// with a mirrored end is turned towards the preview (a reducing tee read a quarter turn on), a
// wiring part with a mirrored end takes the preview's drawing into its block, and a pipe or duct
// part is turned for each mirrored end (a duct of link kind 0 to twice the end's mirror line +
// 90, others by 180 when the line and its rotation lie on different sides of 90) and its X scale
// negated, its block repaired while mirror repair is enabled. A part without route kind is left
// as it is.
void ApplyPreviewMirrorToPart(const RouteEditPart& record, const host::BlockReference& preview);

// Deletes every entity of the list that is not in a drawing; the list is emptied.
void DeleteAllEntities(std::vector<host::Entity*>& entities);

}  // namespace tarvo::routeedit
