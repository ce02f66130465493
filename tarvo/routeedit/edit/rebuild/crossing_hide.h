// The hidden-line breaks of the route pieces a rebuilt piece crosses: each crossing piece that
// still shows the gap the piece leaves in it, but has no break mark there, is broken again under
// that gap. Main thread only.
#pragma once

#include "host/db/ids.h"

// Runs the crossing search around piece (a route line piece with two connection points): every
// route line piece of the drawing whose box meets the piece's, whose axis crosses the piece's
// axis inside one of its hidden-line gaps and that has no hide mark within 4 of that gap is cut
// again under the gap. With heightTest set and a height given, a crossing piece lying lower than
// height is left alone when the hidden-line condition (隠線条件) of its route kind is 0. 0 when the
// search ran; -1 when piece is no route line piece, has fewer than two connection points, or the
// selection failed or found nothing.
int FindCrossingRoutesForHide(host::ObjectId piece, const wchar_t* height, int heightTest);
