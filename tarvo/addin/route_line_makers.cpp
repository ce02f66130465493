// The route line maker of the pipe and duct route kinds.
#include "tarvo/addin/route_line_makers.h"

#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/pipe/engine/route_makers.h"

namespace tarvo::addin {

RouteLineMaker PipeOrDuctLineMaker(int routeKind)
{
    if (routeKind == kxcomn::route::kPipeRouteKind)
        return &PipeComn_ReplaceMaker;
    if (routeKind == kxcomn::route::kDuctRouteKind)
        return &DuctCore_RebuildPieceAlongLine;
    return nullptr;
}

}  // namespace tarvo::addin
