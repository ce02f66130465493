// The size change of the route-edit menu: the picked route run of pipes or ducts (or the stretch
// between two picked parts, or one picked riser) takes a new size. It decides what changes and
// checks it; the size engines of the route kinds rewrite the drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

// KX_REJOB3. A pick in a linked section drawing goes on in its plan drawing without a second
// pick, unless [ｵﾌﾟｼｮﾝ] SIZECHANGE lets a pipe change there.
void RouteEdit_ChangeSize();

// The size change of one duct part alone, for the annotation note menu: a round duct to the
// diameter, a rectangular one to width x height (a stand symbol with StandSizeChangeSwitch set
// for the time of the change). The part is its own run, picked at its insertion point.
void RouteEdit_ChangeDuctPartSize(host::ObjectId part, double width, double height,
                                  double diameter);
