// Reads of placed parts shared by the route routines.
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>

namespace tarvo {

std::wstring PartNameOf(host::ObjectId part)
{
    // The library hands the name out through a buffer of this size and cuts longer names.
    std::array<wchar_t, 260> name{};
    return KxComn_GetIDByBlockName(part, name.data()) == 0 ? std::wstring(name.data())
                                                           : std::wstring();
}

int RouteKindOf(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind;
}

std::optional<host::Point3d> ReferencePositionOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

host::Point3d InsertionPointOf(host::ObjectId part)
{
    return ReferencePositionOf(part).value_or(host::Point3d());
}

std::wstring ElementNameOf(host::ObjectId part)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    host::StringList element;
    if (block.IsNull() ||
        hostutil::ReadXDataStrings(block, kKxElementApp, element) != hostutil::XDataRead::Found ||
        element.empty())
        return {};
    return element[0];
}

std::vector<host::Point3d> MarksOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr) != 0)
        return {};
    return points;
}

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    return MarksOn(part, KXCONECT_LAYER);
}

std::optional<NearestPoint> NearestConnection(host::ObjectId part, const host::Point3d& point)
{
    host::Point3d asked = point;
    NearestPoint nearest;
    if (ConnectPointsOf(part).empty() ||
        KxComn_GetNearConnectPoint(part, asked, nearest.point, &nearest.number) != 0)
        return std::nullopt;
    return nearest;
}

std::optional<host::StringList> LinkFieldsOf(host::ObjectId part)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return std::nullopt;
    return host::Split(link[0], L"|");
}

host::StringList AttributesOf(host::ObjectId part)
{
    host::StringList attributes;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, attributes);
    return attributes;
}

}  // namespace tarvo
