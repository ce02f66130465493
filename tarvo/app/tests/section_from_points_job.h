// The section through the sample sections plan drawn from points, as the script tests run it:
// direction ↑, heights from 4000, the plan's parts picked by a window, the section line from
// (-2000,-5000) to (8000,-5000) seen from (0,-5000), the view placed at (0,-10000).
#pragma once

namespace tarvo::testing {

inline constexpr char kSectionFromPointsJob[] = R"(KX_SECTION_WITH
@ui #541 265 select "↑"
@ui #541 270 set "4000"
@ui #541 1 click
@window -3000,-5000 9000,5000

-2000,-5000
8000,-5000
0,-5000
0,-10000
@esc
)";

}  // namespace tarvo::testing
