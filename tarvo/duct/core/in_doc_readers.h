// Reads of the duct route core done with a document locked: attribute items of an entity or of
// its plan counterpart, its double-line angle and placed-alone flag (adding to a route group and
// erasing out of it are plane-link operations, plane_link_ops.h).
// Used where the current document may be a linked section drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The value of the KX_ATTR item attributeId of the entity, read with the active document
// locked; empty when it has none.
std::wstring DuctCore_GetAttrInDoc(host::ObjectId id, const std::wstring& attributeId);

// The value of the KX_ATTR item attributeId of the entity's plan counterpart (the block its
// KX_PLANE record names in the plan document), read with that document locked; empty without a
// plan document, a counterpart or the item.
std::wstring DuctCore_GetPlaneAttrInDoc(host::ObjectId id, const std::wstring& attributeId);

// DuctCore_GetDoubleLineAngle and DuctCore_IsSinglePlaced, read with the active document
// locked.
int DuctCore_GetDoubleLineAngleInDoc(host::ObjectId id, double& angleDeg);
int DuctCore_IsSinglePlacedInDoc(host::ObjectId id);
