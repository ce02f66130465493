// The parameter dialog's sketch of the handrail: a plan of its U-shaped outline with the widths
// M, L and R, and a front view of one bay with the spacing S and the heights U and D, in pixels of
// the sketch frame's client area. The gaps in the dimension lines leave room for the edits.
#pragma once

#include <span>

namespace host {
class Canvas;
}

namespace rail {

struct SketchLine {
    int x1, y1, x2, y2;
};

std::span<const SketchLine> RailSketchLines();
// Every line, black and one pixel wide.
void DrawRailSketch(host::Canvas& canvas);

}  // namespace rail
