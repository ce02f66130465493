// The parameter dialog's line drawing of the stool: a side view that changes with the number of
// steps, with its height dimension, and a plan with its width and depth dimensions, in pixels of
// the picture frame's client area.
#pragma once

#include <vector>

namespace host {
class Canvas;
}

namespace step {

struct SketchLine {
    int x1, y1, x2, y2;
};

// The lines of the side view of one to three steps (stepIndex 0 to 2), dimension included.
std::vector<SketchLine> StoolSideView(int stepIndex);
// The plan and its dimensions: the same for every number of steps.
std::vector<SketchLine> StoolPlan();

// Every variant's lines in the button-face colour first, which wipes the one shown before, then
// the current variant and the plan in black: a change of steps needs no full repaint.
void DrawStoolSketch(host::Canvas& canvas, int stepIndex);

}  // namespace step
