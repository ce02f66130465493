// The maker the route replacement (RuleComn_rootReplace) calls back to rebuild a route piece of a
// route kind along its new line, for the kinds a placed part is joined into or replaced in by the
// add-in interface and the composite drawings: pipes and ducts.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

namespace tarvo::addin {

// Pipes through the pipe engine's replace maker, ducts through the duct piece rebuilder; null
// for any other kind (such routes are left as they are).
RouteLineMaker PipeOrDuctLineMaker(int routeKind);

}  // namespace tarvo::addin
