// The drawing of program parts the CEQ export is tried on (data/Drawings/ceq_src.dxf): a duct run
// of two straight ducts with an elbow between them and a damper after them, a branch chamber and a
// lined line box, and a 給水 pipe run of straight pipes with an elbow and a tee. Every part is a
// reference to its own anonymous block with its _KX_CONNECT points and its KX_LINK, KX_ATTR and
// KX_DUCTPARA records in the forms the main plug-in writes them.
#pragma once

#include "host/db/database.h"

#include <string>

namespace kxcomn_test {
class RouteDrawingBuilder;
}

namespace kx_testing {

// Places the parts; empty when done, else what could not be written.
std::wstring BuildCeqSourceDrawing(kxcomn_test::RouteDrawingBuilder& builder);

}  // namespace kx_testing
