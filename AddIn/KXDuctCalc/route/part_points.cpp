/*
 * Wraps the common library's connection-point read, dropping its status: a failed read shows just
 * as whatever list it left.
 */
#include "AddIn/KXDuctCalc/route/part_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

namespace kxductcalc {

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

}  // namespace kxductcalc
