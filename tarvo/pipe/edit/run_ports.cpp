// The connection points of a part of a pipe run and the parts joined at them.
#include "tarvo/pipe/edit/run_ports.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

namespace tarvo::pipe {

std::vector<host::Point3d> RunPortsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return {};
    return points;
}

host::ObjectIdList JoinedAtPort(const host::ObjectIdList& candidates, host::ObjectId part,
                                const host::Point3d& port)
{
    host::ObjectIdList joined;
    int count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, port, joined, &count, 0, 0);
    return joined;
}

}  // namespace tarvo::pipe
