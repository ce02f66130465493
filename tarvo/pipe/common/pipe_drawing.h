// The pipe palette and its route drawing as far as the main plug-in's commands use them: the
// palette window opened once (KX_VIEW_PIPE), its interactive flag, and the pipe drawing of
// KX_MAKE_PIPE, which consumes the drag's automatic input points, draws a straight pipe piece
// between each two successive points and keeps the pieces it drew for the drawing notifications.
// Each drawing is also noted in a call list, so that the commands that feed it points can be
// followed. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Opens the pipe palette unless its window exists; 1 when it was opened here, 0 otherwise
// (also when no window could be made).
int ShowPipeViewOnce();

// The pipe palette's interactive flag: set normally; callers that run an automatic drawing clear
// it for the duration and restore it.
extern bool pipePaletteInteractive;

namespace tarvo::pipe {

// The handler of KX_VIEW_PIPE: creates the pipe palette when it has no window and shows it.
void ViewPipe();

// The handler of KX_MAKE_PIPE. The drag's automatic points (and their object ids) are consumed
// first, each as one sample: the class-wide move notification of the drag is told after each.
// Then further points are asked for until Enter or Esc (an Esc key a notification sent ends it
// at once), unless the last automatic point carries an object: a route drawn onto another route
// ends there. Every two successive distinct points become one straight pipe piece (a
// route-line block with KX_LINK route kind 1 and the length S304 in KX_ATTR) on the current
// layer. When pieces were drawn, they become the palette's recorded pieces and the class-wide
// OK notification is told once.
void MakePipe();

// One run of the pipe drawing, as it was asked for.
struct PipeDrawingCall {
    std::vector<host::Point3d> automaticPoints;  // the drag's automatic points, in order
    host::ObjectIdList automaticIds;             // their objects (null for a free point)
    bool interactive = true;                     // pipePaletteInteractive during the run
    host::ObjectIdList pieces;                   // the pipe pieces drawn, in order
};
// The runs since the last clear, oldest first; and their clearing, which also forgets the
// recorded pieces.
const std::vector<PipeDrawingCall>& PipeDrawingCalls();
void ClearPipeDrawingCalls();

// The pieces the last pipe drawing drew, in drawing order; empty before any drawing.
const host::ObjectIdList& RecordedPipePieces();

}  // namespace tarvo::pipe
