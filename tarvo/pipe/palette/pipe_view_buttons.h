// The pipe palette's buttons and checks that queue a pipe command or change the palette's own
// state (the larger ones, riser placement and the section row, have files of their own).
#pragma once

#include "host/ui/geometry_px.h"

class CPipeView;

// The press of button or check id handled: true when id is one of them.
bool PipeView_OnButton(CPipeView& palette, int id);

// The palette's own context menu at a screen point: only with the environment setting "ボス直付"
// holding "ON", no drag running and a plan document; the boss switch, automatic piping and, with
// option 2011_SUMMER, the two-part connection.
void PipeView_OnContextMenu(CPipeView& palette, host::PointPx at);
