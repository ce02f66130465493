// An in-line flanged part inserted where a route already ends in flange fittings: at each of the
// part's outer connection points the route's flange fittings and the part's own flange there go,
// and the part moves along the route by the length removed. In a section document the part's own
// flange is hidden and marked for the placement engine to erase after the split instead.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

inline constexpr const wchar_t* kEraseMarkApp = L"KX_ERASE";

// At the two connection points of the placed part farthest apart (the one point, once, for a
// part with a single point). Only for an in-line insertion with a route under the point.
void JoinRouteEndFlanges(const CKikiDlg& palette, host::ObjectId placed, const dragdata& data);
// At point: the route's flange fitting ("FGTP" 1) and the fitting behind it ("FGTP" 2) are
// erased (with their linked objects), the part's own flange there too, and the part moved by
// their lengths; nothing when the route's first fitting there is no flange.
void RemoveDoubledFlange(const CKikiDlg& palette, const host::Point3d& point,
                         host::ObjectId placed, const dragdata& data);

}  // namespace tarvo::equipment
