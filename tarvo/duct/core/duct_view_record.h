// The view record the duct route core fills from the current view, to look at a drawing again
// the way it was seen.
#pragma once

namespace host {
struct ViewParams;
}

// Fills view from the current view's variables: perspective and clipping from VIEWMODE (the
// front clip at the eye unless bit 16 is set), BACKZ, FRONTZ and LENSLENGTH, TARGET and VIEWDIR
// from the user coordinate system into world coordinates, height VIEWSIZE with width 1, and
// VIEWTWIST. The centre is left as it was.
void DuctCore_SetViewFromCurrent(host::ViewParams& view);
// The record readers' name for the same filling.
void DuctCore_SetViewRecord(host::ViewParams& view);
