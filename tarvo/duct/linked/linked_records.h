// Small readers of part records shared by the linked-drawing code: one KX_ATTR value and one
// whole extended-data record by application.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {

// The value of the KX_ATTR item; empty when the part has no such item or cannot be read.
std::wstring AttrText(host::ObjectId part, const wchar_t* attributeId);
// The part's strings of the application; empty when it has none or cannot be read.
host::StringList RecordStrings(host::ObjectId part, const wchar_t* app);
// The part's connection points and its length points, as KxComn_GetConnectPoint gives them;
// empty when it has none or cannot be read.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part);
std::vector<host::Point3d> LengthPointsOf(host::ObjectId part);
// The members of the route group that touch the part (the part itself left out); empty for a
// null group or when they cannot be read.
host::ObjectIdList ConnectedInGroup(host::ObjectId group, host::ObjectId part);

}  // namespace tarvo::duct
