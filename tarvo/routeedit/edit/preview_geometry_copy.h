// Carrying a drag preview's drawing over to the real part when a route edit that mirrored a
// wiring part is accepted: the part's block definition takes the preview's entities (relative to
// the preview's insertion point, brought into the part's own placement so that the part shows the
// preview's drawing once), or, when the two do not explode to the same number of entities, the
// part is pointed at a new anonymous definition built from the preview's. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class BlockReference;
}

namespace tarvo::routeedit {

// Replaces each entity of the part's definition, in order, by the matching exploded entity of
// the preview placed relative to its position (keeping each entity's identity);
// with different numbers of entities the part's block is rebuilt from the preview instead.
// Nothing when the part is no block reference or the preview cannot be exploded.
void CopyPreviewGeometryToPart(const host::BlockReference& preview, host::ObjectId part);

// Builds an anonymous definition from the preview's definition (each entity placed by the
// preview's block transform, then relative to its position), names it for the part
// (its name's prefix before the first "-", a free four-digit number after) in its KX_ELEMENT
// record, erases the preview's definition and points the part at the new one. Nothing when no
// free name is left or the part is no block reference.
void RebuildPartBlockFromPreview(const host::BlockReference& preview, host::ObjectId part);

}  // namespace tarvo::routeedit
