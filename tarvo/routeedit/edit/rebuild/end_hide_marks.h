// The break marks of a redrawn route piece: the marks across the two boundaries of each
// hidden-line gap, and the end marks redrawn where a gap reaches one of the piece's ends, built
// from the end outlines of the piece. The marks themselves come from the break-mark drawing of
// the system folder, through a drawer registered at load. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// Draws the part's break mark placed by three points: x and y across the part, z towards its
// far side.
using BreakMarkDrawer = void (*)(const host::Point3d& x, const host::Point3d& y,
                                 const host::Point3d& z, host::ObjectId part);
// Registered at load by the break-mark placement (InstallBreakMarkDrawing); null removes it.
void SetBreakMarkDrawer(BreakMarkDrawer drawer);
// The registered drawer's mark; nothing while none is registered.
void DrawBreakMark(const host::Point3d& x, const host::Point3d& y, const host::Point3d& z,
                   host::ObjectId part);

// The marks of one gap of a redrawn part: the gap's corners at the drawn width q0..q3 (q0, q3 on
// its first boundary, q1, q2 on its second), the part's axis e-f and its angle (degrees), the
// mark codes of the two boundaries (1 or 2, others draw nothing), the drag rules of a redraw in
// mode 2 and whether the part's notes held no annotation entity.
struct GapBreakMarks {
    host::Point3d q[4];
    host::Point3d e, f;
    double axisAngleDeg = 0.0;
    int firstCode = 1, secondCode = 1;
    bool dragRules = false;
    bool noAnnotation = false;
};
// Draws the marks of one gap: a boundary that lies beyond the part's axis gets none.
void DrawGapBreakMarks(const GapBreakMarks& gap, host::ObjectId part);

}  // namespace tarvo::routeedit

// The three outlines of a piece from end a to end b at width w, four points each: the whole
// piece [a+n, b+n, b-n, a-n], end a [a+n, a+n+d, a-n+d, a-n] and end b [b+n, b+n+d, b-n+d, b-n],
// d and n 10 along and across the piece, then widened to w (WidenQuadOutlines). The number of
// points of the whole-piece outline.
int BuildPieceEndOutlines(double w, const host::Point3d& a, const host::Point3d& b,
                          std::vector<host::Point3d>& whole, std::vector<host::Point3d>& endA,
                          std::vector<host::Point3d>& endB);

// Redraws the end marks of a piece at width w between its ends a and b: when a hide mark lies at
// an end (along the axis), the marks along the whole-piece outline are erased and that end's
// mark is drawn again on the side the old one was. Nothing for a piece without hide marks at
// its ends.
void RedrawEndHideMarks(host::ObjectId piece, double w, const host::Point3d& a,
                        const host::Point3d& b);

// The marks of a redrawn part drawn at width w (nothing for w 0) between its axis ends e and f:
// with gaps (four points each) every gap's boundary marks (DrawGapBreakMarks; codes from the
// crossing sides for a double-line pipe and a round double-line duct, 1 otherwise), the marks
// left beyond a shortened piece erased first, then the end marks (RedrawEndHideMarks); the gaps
// themselves are rebuilt to width w with a margin of 1. Without gaps the end marks only.
// dragRules and noAnnotation as GapBreakMarks.
void RedrawPartBreakMarks(host::ObjectId part, std::vector<host::Point3d>& gaps, double w,
                          const host::Point3d& e, const host::Point3d& f, bool sidedCodes,
                          bool dragRules, bool noAnnotation);
