// KX_MAKE_PIPE: one pipe route drawn from the pipe palette. The palette and the route engine are
// prepared, the drag's right-click menu hooked, and one drag of the utility layer runs with the
// palette as the window its notifications go to; the palette's handlers and the engine's
// callbacks draw while it runs. Main thread only.
#pragma once

// Nothing without the palette's window (the palette is opened first by the commands that send
// this one).
void PipeView_MakePipe();
// In a plan drawing with sections: its current layer, colour, line weight and linetype become
// current in every open drawing.
void PipeCmd_SyncCurrentProps();
