// The command that joins two pipe routes of different heights: the picking of the two routes
// with its refusals, and the command itself. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::pipe {

// What the picking found out about the two routes.
struct RoutePickResult {
    host::ObjectIdList byHeight;     // lower first
    host::ObjectIdList inPickOrder;  // as picked
    std::vector<host::Point3d> points;
    int endAlignment = 0;  // 1 to 4: an upper end on the perpendicular through a lower end
    int overlap = 0;       // 1: the upper route lies alongside the lower one
};

// The line printed when the command runs before the pipe palette was opened.
inline constexpr wchar_t kRouteConnectNeedsPalette[] = L"配管パレットを開いてから実行してください。";

}  // namespace tarvo::pipe

// 0 when R lies on the line P-Q (within 0.01 of the cross product), 2 on its left, else 1.
int PipeComn_SideOfLine(const host::Point3d& p, const host::Point3d& q, const host::Point3d& r);

// Lets the user pick the two routes to connect (rMode: the palette's R button). The host's
// normal-input code when the picking ended (two routes, or an empty answer), -5002 when it was
// cancelled.
int PipeComn_PickRoutesToConnect(tarvo::pipe::RoutePickResult& result, int rMode);

namespace tarvo::pipe {

// KX_RCONNECT: nothing in a linked section drawing; one line and nothing else before the pipe
// palette exists; else the picking and, unless cancelled, the connection.
void PipeView_RouteConnect();

}  // namespace tarvo::pipe
