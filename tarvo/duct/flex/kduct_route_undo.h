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

// One undo step in the current drawing and in the linked drawing.
void KDuctCore_UndoLastSegment(dragdata* drag, CKDuctView* palette);

// The removal in the current drawing; the ids of the removed parts' counterparts in linked
// (when not null) are appended to linkedIds.
void KDuctCore_UndoSegmentStep(dragdata* drag, CKDuctView* palette, host::ObjectIdList& linkedIds,
                               host::Document* linked);
