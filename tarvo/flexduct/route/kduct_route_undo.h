// The undo keyword of the flexible-duct route drag: the last route piece with the fittings and
// symbols before it is removed, the piece before them re-made to where they began, the rubber
// band restarted there, and the counterparts in a linked plan or section drawing removed too.
// Main thread only.
#pragma once

#include "host/db/ids.h"

class CKDuctView;
struct dragdata;
namespace host {
class Document;
}

// One undo step in the current drawing and in the document linked to it in the section
// control: a running level change is given up (the level buttons disabled once the undo list is
// empty); the linked document, locked and current for the work, loses the counterparts of the
// erased parts, and the counterpart of the route's last part is re-made to its second length
// point (a piece) and linked to it again through KX_PLANE, the section side with the palette's
// view-direction code; it becomes the palette's linked-route object. Nothing for null arguments.
void KDuctCore_UndoLastSegment(dragdata* drag, CKDuctView* palette);

// The removal in the current drawing, from the palette's undo list and route part list: the last
// piece, then the fittings and symbols back to the piece before them (a riser symbol the route
// started on stays), which is re-made to run on to where they began and gives the drag its
// values; the rubber band starts again there. A sloped piece reached takes the step before it
// along, outside section drawings. The ids of the erased parts' counterparts in linked (when not
// null) are appended to linkedIds. Nothing when the undo list is empty or does not end with a
// piece, or for null arguments.
void KDuctCore_UndoSegmentStep(dragdata* drag, CKDuctView* palette, host::ObjectIdList& linkedIds,
                               host::Document* linked);
