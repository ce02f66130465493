// The straight-piece drawer: the callback the pipe drag calls until the route drawing engine
// registers its own. Each accepted point after the first draws one straight pipe piece from the
// point before. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;

namespace tarvo::pipe {

// Registers the drawer as the route drawing callback (at load).
void InstallStraightPieceDrawer();
// A new route starts: no point and no pick seen yet.
void StartStraightPieces();
// Whether the drag callback is the drawer, not the route drawing engine.
bool StraightPieceDrawerInstalled();
// The drawer: phase 1 (a point accepted) draws a piece from the route's last point, appended to
// routeParts; phase 0 makes a point located on an object the next accepted point. 2: the next
// callback goes on.
int DrawStraightPiece(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                      int phase);

}  // namespace tarvo::pipe
