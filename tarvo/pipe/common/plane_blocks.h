// Plan objects built from section elements (plane blocks, pipe pieces, route-mark pieces) and
// linked to them both ways with KX_PLANE, and the elevation check of a new route part. They are
// made in the working drawing. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The plan object of the section element at point: the part of its other view from the
// program-part builder, else a pipe special part "RBE". direction is the section's code ("A" to
// "D", or "F", whose rotation adds the base angle); angleText is the base-angle text written
// with "F" (the duct engine's when none). The new object carries the element's records and a
// link to it, the element a link to the new object. 0 made (*newId when given); -1 when the
// element cannot be read, no block name is free or nothing could be placed.
int KxceComn_MakePlaneBlock(host::ObjectId element, const std::wstring& direction,
                            const host::Point3d& point, host::ObjectId* newId,
                            const std::wstring* angleText = nullptr);

// A pipe special part at start for the section element (lowerHeight to upperHeight), its block
// named from prefix, linked both ways (its per-document record under the direction code) and its
// elevation checked. 0 and *newId; -1 when the special part cannot be inserted.
int KxceComn_MakePipePlane(const std::wstring& direction, const host::Point3d& start,
                           host::ObjectId element, double lowerHeight, double upperHeight,
                           host::ObjectId* newId, const std::wstring& prefix = L"RBS");

// A route-mark piece built from the object along points (consumed), restyled and linked to the
// object (its per-document record under sectionCode). 0 and *newId; -1 when it cannot be built.
int KxceComn_MakeRouteMarkPlane(host::ObjectId object, std::vector<host::Point3d> points,
                                const std::wstring& sectionCode, host::ObjectId* newId);

// With [ｵﾌﾟｼｮﾝ] EL_ROUTE on and SELV and SELD set: when SELV differs from S401 + SELD by more
// than 1, SELV becomes that sum ("%.*g" at 15 digits, trimmed) and KX_ATTR is written back.
void KxceComn_RecalcSelv(host::ObjectId id);

namespace tarvo {

// The element code of a straight elbow (part kind 5) or tee (6) seen from above or below: "RBL"
// or "RBT", then "9" for a joint number (SSCL after its last "/") of 2 or 4, "4" for another and
// nothing without one, then oldCode from its first "-" (the whole of oldCode without one).
std::wstring JointElementCode(int kind, const std::wstring& sscl, const std::wstring& oldCode);

}  // namespace tarvo
