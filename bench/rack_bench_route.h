// The cable-rack route the rack benchmarks draw: "RTM" pieces 1000 long end to end along x from
// the origin, at level 2500, 300 wide and 100 high, all in one route group.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/ids.h"

#include <string>

namespace kx_bench {

inline host::ObjectIdList AddRackRouteAlongX(kxcomn_test::RouteDrawingBuilder& builder, int pieces)
{
    host::ObjectIdList made;
    for (int i = 0; i < pieces; ++i) {
        const host::Point3d a{i * 1000.0, 0, 0}, b{i * 1000.0 + 1000.0, 0, 0};
        made.push_back(builder.PartAt(L"RTM-" + std::to_wstring(i), a, {a, b}, 4,
                                      {{L"S401", L"2500"}, {L"S121", L"300"}, {L"S122", L"100"}}));
    }
    (void)builder.Group(L"*", made);
    return made;
}

}  // namespace kx_bench
