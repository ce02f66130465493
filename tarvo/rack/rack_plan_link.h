// The plan piece a section-drawn rack piece stands for, found through its KX_PLANE record.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Document;
}

namespace tarvo::rack {

// KxceComn_GetPlaneLink of the piece in document (nearPoint, when given, chooses the end of a
// linked piece free at both ends). With mode 1 and both outputs asked for, a linked straight
// piece (rack part type 1) has the point lowered by half its S122, so that the point is the
// rack's centre line. The look-up's result: 0 found, -1 not.
int GetRackPlanLink(host::ObjectId piece, host::Document& document, host::Point3d* point,
                    host::ObjectId* linked, int mode, const host::Point3d* nearPoint = nullptr);

}  // namespace tarvo::rack

extern "C" {
// GetRackPlanLink for the add-ins and the section code; -1 also when the call fails or no
// document is given.
[[gnu::visibility("default")]] int RackCore_FindPlanObject(host::ObjectId piece,
                                                           host::Document* document,
                                                           host::Point3d* point,
                                                           host::ObjectId* linked,
                                                           int mode) noexcept;
}
