// The connection-point check command.
#include "tarvo/routeedit/edit/connect_point_check.h"

#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_part_pick.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"

#include <vector>

namespace tarvo::routeedit {

void CheckConnectPointCommand()
{
    host::ObjectId picked;
    host::Point3d at;
    // Only a normal pick goes on, so any other pick result ends the command with nothing printed.
    if (PickEntityUntilEnter(picked, at, L"Catch Element.") != kPickNormal)
        return;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(picked);
    // Guards the two index reads below. A part with one connection point or none prints nothing,
    // and points beyond the second are ignored.
    if (points.size() < 2)
        return;
    const host::Point3d& p0 = points[0];
    const host::Point3d& p1 = points[1];
    host::Print(host::Format(L"\r\nP0 x=%f y=%f z=%f,P1 x=%f y=%f z=%f", p0.x, p0.y, p0.z, p1.x,
                             p1.y, p1.z));
    // Uses the same two points as the printed line, so the angle can be checked by hand against P0
    // and P1.
    const double angle = RootComn_Get2PointAngle(p1, p0);
    host::Print(host::Format(L"\r\nAngle=%s", KxComn_RealFormat(angle, 6, 0)));
}

}  // namespace tarvo::routeedit
