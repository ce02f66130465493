// The drawing side of route clipping at crossings: the gap cut into a lower single-line piece
// where an upper one crosses it, the stretch cut out between two picks on one piece, the restore
// to one continuous line, and the break symbols at a gap's ends. All of it rewrites the line
// members inside the pieces' block definitions; plan geometry, z never compared. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/clip/clip_settings.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace tarvo::routeedit::clip {

// The direction from m to n in radians, turned by half a turn when it points left (above a
// quarter turn up to three quarters): a gap's two ends then always lie the same way round.
double ClipDirection(const host::Point3d& m, const host::Point3d& n);

// The break symbol (1 slanted line, 2 perpendicular line, 3 S-curve of two arcs ending at m) at
// m pointing towards n, drawing scale s, in drawing coordinates; none for symbol 0 or another.
std::vector<std::unique_ptr<host::Entity>> BreakSymbolEntities(int symbol, const host::Point3d& m,
                                                               const host::Point3d& n, double s);

// Whether q lies on s-t as the clipping sees it: a line of 100 from q at the whole-degree
// direction of s->t plus 90 degrees meets s-t (ends included).
bool LiesOnClipLine(const host::Point3d& s, const host::Point3d& t, const host::Point3d& q);

// Takes the line of the piece's block that q (drawing coordinates) lies on out of the block:
// before the first cut the members on the piece's own layer are copied to the recover layer;
// the first line outside that layer without line-symbol data that q lies on is erased and its
// ends (drawing coordinates) go to b and c: 1. Without one, b and c get the first two connection
// points: 0. -1 when the piece cannot be read.
int TakeLineThrough(host::ObjectId piece, const host::Point3d& q, host::Point3d& b,
                    host::Point3d& c);

// Cuts the gap (gap width × scale) into lower where upper's axis crosses it, with break symbols
// at its ends. False, nothing changed, when the axes do not cross or no line of lower runs there.
bool CutUnder(host::ObjectId lower, host::ObjectId upper, double scale,
              const ClipSettings& settings);

// The crossing cut of picked pieces: each later piece under the first (cut order 0) or the first
// under each later one (1). Fewer than two pieces: nothing.
void CutCrossings(const std::vector<host::ObjectId>& pieces, double scale,
                  const ClipSettings& settings);

// Cuts the stretch between d (on the piece's axis) and the foot of p out of the line it lies on;
// a remainder of 100 drawing units or less is dropped. False when no line runs there.
bool CutBetween(host::ObjectId piece, const host::Point3d& d, const host::Point3d& p, double scale,
                const ClipSettings& settings);

// Makes the piece one continuous line again: its lines on its own layer are erased and one line
// drawn there between their ends nearest to and farthest from the block's origin (the connection
// points when there are none). Break symbols (the mark layer), line-symbol strokes, and texts and
// arcs go too; texts and arcs on the other note layers stay, as do the recover layer's copies and
// lines on other layers. False when the piece cannot be read.
bool RestorePiece(host::ObjectId piece);

}  // namespace tarvo::routeedit::clip
