// Record readers of the linked-drawing code.
#include "tarvo/duct/linked/linked_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/attr_items.h"

#include <algorithm>

namespace tarvo::duct {

std::wstring AttrText(host::ObjectId part, const wchar_t* attributeId)
{
    std::wstring value;
    DuctCore_GetAttrValue(part, attributeId, value);
    return value;
}

host::StringList RecordStrings(host::ObjectId part, const wchar_t* app)
{
    return hostutil::XDataStrings(part, app).value_or(host::StringList{});
}

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::vector<host::Point3d> LengthPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr);
    return points;
}

host::ObjectIdList ConnectedInGroup(host::ObjectId group, host::ObjectId part)
{
    host::ObjectIdList touching;
    int count = 0;
    if (group.IsNull() || RootComn_GetConnectBlock3(group, part, touching, &count, 0, 0) < 0)
        return {};
    std::erase(touching, part);
    return touching;
}

}  // namespace tarvo::duct
