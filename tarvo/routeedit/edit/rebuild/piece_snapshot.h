// The snapshot of one route piece taken before it is rebuilt (RoutePieceSnapshot,
// route_piece_snapshot.h), so that its redraw can put back its notes and keep the gaps its
// hidden-line breaks leave; and the readers the snapshot uses (hide marks, gaps, the
// point-along-axis test). Main thread only.
#pragma once

#include "tarvo/common/rebuild/route_piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {


// A quarter of the part's size (diameter S120, else width S121), at least 4: how near two feet
// on the part's axis must be to count as one place.
double AxisMatchTolerance(host::ObjectId part);

}  // namespace tarvo::routeedit

// Takes the snapshot of piece. mode: as CaptureNotesAndOutline (null: none); while the drawing
// scale changes only the hidden-line marks are copied. withSigns asks for the route signs too:
// the midpoints and kinds of the line gaps holding a sign (CollectRouteSigns of the route signs).
// The gap points of a piece with hide marks are filtered by FilterPointsOnPartAxis unless
// [ｵﾌﾟｼｮﾝ] NON_BREAK_SYMBOL_NON_MANUAL_HIDE is on. 0; -1 (snapshot empty, origin unchanged) when the
// piece is no readable block reference.
int CollectRouteRun(host::ObjectId piece, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                    const int* mode, bool withSigns = false);

// Empties points and appends the reference points of the part's hide marks (block members on the
// hide-mark layer: a point's position, a line's middle, a circle's centre, an arc's two ends), in
// block order, moved by the part's insertion point unless noOffset. Hatch marks add their
// boundary's centre to hatchCentres only, when given (not emptied first). The number of points;
// 0 when the part is no readable block reference.
int GetHideMarkPoints(host::ObjectId part, std::vector<host::Point3d>& points, bool noOffset,
                      std::vector<host::Point3d>* hatchCentres);

// 1 when the foot of c on the axis a-b lies within the tolerance (AxisMatchTolerance of part,
// 4 without one) of the foot of a point of list (the first such point goes to match when given);
// with mode 1 also when the foot of c lies within 0.1 of a or b or outside the segment. 0
// otherwise. Plan coordinates, z left out.
int MatchPointAlongAxis(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                        const std::vector<host::Point3d>& list, const int* mode,
                        host::Point3d* match, host::ObjectId part);

// Replaces points with the hidden-line gaps of a cut part, four per gap (world coordinates; see
// RoutePieceSnapshot::gapPoints): the stretches of its axis between its first two connection
// points that no drawn line covers, as wide as the part is drawn (GetPartDrawnWidth), else as
// its size (diameter S120, else width S121; 100 for a part without size). None for
// a part that was never cut. 0; -1 for a part without two connection points.
int ReadPartGapPoints(host::ObjectId part, std::vector<host::Point3d>& points);

// Empties points and fills them with the part's hidden-line gaps (ReadPartGapPoints), followed by
// its outline (GetRouteOutline: its hidden-line polyline, else the corners of its extents). The
// number of points.
int GetRouteOutlinePoints(host::ObjectId part, std::vector<host::Point3d>& points);
