// The switch of the main dialog bar to the page of a route kind: the route commands, the route
// palettes and the parts preview pane name the page by a code (1 to 5 from the preview pane,
// 101 to 112 from the route commands, 0 none). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::bar {

// Page codes.
inline constexpr int kNoPage = 0;
inline constexpr int kPipePageCode = 101;
inline constexpr int kDuctPageCode = 102;
inline constexpr int kWiringPageCode = 103;
inline constexpr int kCableRackPageCode = 104;
inline constexpr int kBoxRoutePageCode = 105;
inline constexpr int kConduitPageCode = 106;
inline constexpr int kBusDuctPageCode = 112;

// Hides the bar's pages and shows the page of code: 0 none, 1 and 101 the pipe page (the
// conduit-pipe one with argument 1), 2 and 102 the duct page, 3/103 wiring, 4/104 cable rack,
// 5/105 box route, 106 conduit, 112 bus duct, any other the section page. Nothing while the bar
// has no window.
void SelectDlgBarPage(int code, int argument);

// Whether the duct page opened for an existing object is the circular one (code 102): a route
// piece by its shape attribute, an equipment part by the support point ("SPP<n>", else "SPPX")
// of its connection point nearest to point: "D,<shape>" with a shape without "角".
bool IsEditedDuctCircular(host::ObjectId object, const host::Point3d& point);

}  // namespace tarvo::bar
