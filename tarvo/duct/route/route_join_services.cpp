// The even-connection mark of a part and the section start point of the route being drawn.
#include "tarvo/duct/route/route_join_services.h"

#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <string>

int IsEvenConnectPart(host::ObjectId part)
{
    if (part.IsNull())
        return 0;
    std::wstring value;
    KxceComn_GetAttValue(value, L"SEVN", nullptr, part);
    return host::WtoI(value) != 0 ? 1 : 0;
}

void SetSectionRouteStartPoint(const host::Point3d& point)
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    route.SectionStartPoint = point;
    route.SectionStartPointStored = true;
}
