// The connection points of a part of a pipe run and the parts joined at them.
#include "tarvo/pipe/edit/run_ports.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/kept_group_indexes.h"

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
    // The size change asks about every port of every fitting of a run among the whole run, which
    // changes a few parts between questions: the run's point index is kept, not the whole run
    // read at each question.
    return kxcomn::route::KeptTouchingAtPoint(candidates, part, port, 0, 0);
}

}  // namespace tarvo::pipe
