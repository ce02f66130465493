// The route-piece re-join entry; see the header for why it answers -1.
#include "tarvo/common/routines/route_part_join.h"

int RoutePartJoin(host::ObjectId, host::ObjectId, host::ObjectIdList&, host::ObjectIdList&, int,
                  int, double, void*)
{
    return -1;
}
