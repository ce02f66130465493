// Equipment replace: the placement palette's 置/個 choice kept as a template part, and the command
// KX_KIKI_REPLACE that puts a copy of it in the place of each selected equipment part. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

struct KikiPendingReplacement;

namespace tarvo::equipment {

// A reference, not in the drawing, to a new "KK" block holding clones of every entity of the
// template's block, at point with the rotation (degrees) and scale 1, with the template's layer,
// linetype, line weight, colour and linetype scale. -1 when no free name, no block table, the
// template is no block reference or its block cannot be read.
int CopyTemplateBlockReference(std::unique_ptr<host::BlockReference>& out,
                               const host::Entity& templatePart, const host::Point3d& point,
                               double rotationDeg);

// Keeps the choice with a copy of the preview as its template (no template without a preview).
void SetPendingReplacementWithTemplate(KikiPendingReplacement choice,
                                       const host::Entity* preview);
// The template's block and the choice go; the pending replacement is empty again.
void ClearPendingReplacement();

// 0 for an equipment block, 1 for another block reference, -1 for anything else.
int GetPartBlockClass(host::ObjectId id);

// KX_LINK and KX_ATTR of a new part made from the pending replacement; oldScaleItem is the $P01
// value of the part it replaces (empty for none).
void WritePartLinkAndAttributes(host::ObjectId part, const KikiPendingReplacement& choice,
                                const std::wstring& oldScaleItem);

// KX_KIKI_REPLACE.
void RunKikiReplaceCommand();

}  // namespace tarvo::equipment
