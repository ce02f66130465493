// What a rack commit in a drawing of a linked plan/section pair hands to the other drawing: the
// plan part a lengthened section piece stands for re-made, the section controller's
// continuation record, and the linked drawing brought up to date for the committed parts.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// The first element of the part's KX_PLANE record (the handle of its counterpart in the linked
// drawing); empty without one.
std::wstring FirstRackPlaneElement(host::ObjectId part);

// After a commit in a drawing of a linked pair (nothing elsewhere). In a section drawing with
// planeElement (the handle of the plan part the committed section part stands for) the rack route
// entry re-makes that plan part from parts (new plan parts appended to made when given); without
// one nothing is mirrored here (whole routes follow with RackCore_UpdateLinkedSections). Then the
// section controller's continuation record: in a section drawing the palette's continuation
// target and its point (when set), in a plan the last of parts with the far end of its axis (a
// straight piece) or its insertion point. The entry's result, -1 when it did not run.
int RackCore_MirrorCommitted(dragdata& drag, const host::ObjectIdList& parts, CCRackView& palette,
                             const std::wstring* planeElement, host::ObjectIdList* made);

// Brings the linked drawing up to date for the parts of one commit (in drawing order) and the
// KX_PLANE elements collected from the parts the commit replaced. In a section drawing the plan
// follows (the rack route entry without a plan handle: a whole route of three or more parts, or
// one holding an equipment or "RB" part, is built in the plan). In a plan with sections, when a
// rack section drawer is registered, the section objects the elements name are erased and the
// route's section drawn again; without a drawer the section is left as it is, so nothing it
// holds is lost. Nothing outside a linked pair or with no committed parts.
void RackCore_UpdateLinkedSections(dragdata& drag, const host::ObjectIdList& committed,
                                   const host::StringList& planeElements, CCRackView& palette);

}  // namespace tarvo::rack
