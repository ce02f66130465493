// Record readers of the linked-drawing code.
#include "tarvo/duct/linked/linked_records.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/attr_items.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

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

}  // namespace tarvo::duct
