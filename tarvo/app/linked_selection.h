// Selection carried into the linked drawing: the objects of a plan picked in its section drawing
// (or the other way round), through the KX_PLANE link each program object keeps.
#pragma once

#include "host/db/ids.h"

namespace host {
class Document;
}

// The object of the linked document that the object's KX_PLANE data names (its first element is
// the handle there). 0 with linked set when found; -1 otherwise.
int KxceComn_GetPlaneLink(host::ObjectId id, host::Document& linkedDocument,
                          host::ObjectId& linked);

namespace tarvo {

// KX_SPRDRAW: the picked program objects (the pick-first set, else a selection) found in the
// linked document become its pick-first set; the current document stays current.
void SelectInLinkedDrawing();

}  // namespace tarvo
