// KX_MAKE_PIPE: one pipe route drawn from the pipe palette. The palette and the route engine are
// prepared, the drag's right-click menu hooked, and one drag of the utility layer runs with the
// palette as the window its notifications go to; the palette's handlers and the engine's
// callbacks draw while it runs. Main thread only.
#pragma once

// Nothing without the palette's window (the palette is opened first by the commands that send
// this one).
void PipeView_MakePipe();
class CDrag;

// A pipe drawing fed point by point by its caller instead of by a drag the user moves: the
// palette and the route engine are prepared as for KX_MAKE_PIPE (the route and the drawing
// switches reset, the engine's start callback alone in the callback list) and the drag is given
// its start preview and the palette as its window, but not started. The caller hands each point
// to the palette's drag handlers. False, with nothing changed, without the palette's window.
bool PipeView_BeginFedDrawing(CDrag& drag);
// Ends a fed drawing: a route still open ends as a drag ended with Esc ends it; the drag's
// preview entities go with their blocks and the callback list is emptied.
void PipeView_EndFedDrawing(CDrag& drag, bool routeOpen);
// In a plan drawing with sections: its current layer, colour, line weight and linetype become
// current in every open drawing.
void PipeCmd_SyncCurrentProps();
