// Picking the route part to move: the route edit's own part pick.
#include "tarvo/pipe/palette/pipe_part_pick.h"

#include "tarvo/routeedit/edit/route_part_pick.h"

#include "host/geom/point_vector.h"

namespace tarvo::pipe {

std::optional<host::ObjectId> PickRoutePart()
{
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d point;
    if (::PickRoutePart(picked, holder, point, L"\n経路部品を選択:") != kPickNormal ||
        holder.IsNull())
        return std::nullopt;
    return holder;
}

}  // namespace tarvo::pipe
