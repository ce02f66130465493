// Small reads of placed parts that the shared routines have in common: the part's name and route
// kind, the element name kept on the part's block, its marks on a layer, the connection point
// nearest a point, and the fields of its first KX_LINK string. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// The part name of a placed part (KxComn_GetIDByBlockName); empty for anything that is none.
std::wstring PartNameOf(host::ObjectId part);
// The part's route kind, field 0 of its KX_LINK record (RootComn_GetBlockRootKind); -1 without
// the record.
int RouteKindOf(host::ObjectId part);

// The insertion point of a block reference; none for anything else.
std::optional<host::Point3d> ReferencePositionOf(host::ObjectId part);
// The insertion point of a block reference; the origin for anything else.
host::Point3d InsertionPointOf(host::ObjectId part);

// The name in the KX_ELEMENT record of the part's block; empty when there is none.
std::wstring ElementNameOf(host::ObjectId part);
// The part's marks on the layer in world points, in block order; empty when unreadable.
std::vector<host::Point3d> MarksOn(host::ObjectId part, const std::wstring& layer);
// Its marks on the connection layer; empty when unreadable.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part);

struct NearestPoint {
    host::Point3d point;
    int number = 0;  // 1-based
};
// The connection point nearest the point (first of equals); none without connection points.
std::optional<NearestPoint> NearestConnection(host::ObjectId part, const host::Point3d& point);

// The "|"-separated fields of the part's first KX_LINK string; none without the record.
std::optional<host::StringList> LinkFieldsOf(host::ObjectId part);

// The part's KX_ATTR record (empty when it has none).
host::StringList AttributesOf(host::ObjectId part);

}  // namespace tarvo
