// The job that draws the route-edit jobs' pipe run from the pipe palette on a new drawing: a 50A
// run at FL 2800 (given to the palette: no project gives it none), (0,0)-(3000,0), elbow, (3000,0)-(3000,4000), elbow,
// (3000,4000)-(6000,4000).
#pragma once

namespace tarvo::testing {

inline constexpr char kPalettePipeRun50A[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 358 set \"2800\"\n"
    "KX_MAKE_PIPE\n0,0\n@move 1500,0\n3000,0\n@move 3000,2000\n"
    "3000,4000\n@move 4500,4000\n6000,4000\n@esc\n";

}  // namespace tarvo::testing
