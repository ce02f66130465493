#include "AddIn/KXPlotImage/util/library_calls.h"

#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

namespace kxplot {

std::optional<double> PlanAngleDeg(const host::Point3d& from, const host::Point3d& to)
{
    kxcomn::esg::Point a{from.x, from.y};
    kxcomn::esg::Point b{to.x, to.y};
    double angle = 0.0;
    if (Esg_get_angle(&a, &b, &angle) != 0)
        return std::nullopt;
    return angle;
}

std::optional<host::Point3d> CrossInfiniteLines(const host::Point3d& a, const host::Point3d& b,
                                                const host::Point3d& c, const host::Point3d& d)
{
    kxcomn::esg::Line first{{a.x, a.y}, {b.x, b.y}};
    kxcomn::esg::Line second{{c.x, c.y}, {d.x, d.y}};
    kxcomn::esg::Point cross{};
    if (Esg_inter_l2l(&first, &second, &cross) != 1)
        return std::nullopt;
    return host::Point3d(cross.x, cross.y, 0.0);
}

std::wstring PartName(host::ObjectId id)
{
    wchar_t name[260] = {};
    if (KxComn_GetIDByBlockName(id, name) != 0)
        return {};
    return name;
}

std::vector<host::Point3d> MarksOnLayer(host::ObjectId id, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    if (KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

}  // namespace kxplot
