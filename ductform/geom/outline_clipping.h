// Outline clipping: the items of a target group cut at a closed outline, each piece kept with the
// source's identity, marked with a line type of its own, or left out, by its side of the outline.
#pragma once

#include "ductform/export.h"
#include "ductform/model/entity_model.h"

extern "C" {

// Clips every point, line, circle, arc and ellipse of target at the outline (lines, circles, arcs
// and ellipses) and builds a new group into *out (set to null first; the caller's to free in
// every case, also when the result is -1 or -2). *count (may be null) gets the emitted count.
//   offset: the outline is grown (> 0) or shrunk (< 0) by it before clipping; within +-0.001
//     none. When the grown outline cannot be built, a positive offset opens a gap of that length
//     at every cut instead.
//   otherSideRule: the side without the source's identity is left out (1), marked with line type
//     1 (0) or with line type -1 (any other value).
//   mode: the outside keeps its identity (0), the inside (1); any other value keeps the inside
//     and always leaves the outside out.
//   boundaryFlag: 1 makes points on lines of the outline count as inside.
// Results: 0 something was cut, or nothing was counted while some item lay wholly inside; -2 the
// target lies wholly outside without touching the outline, or every counted item is an uncut
// outside item with its identity; -1 otherwise, for a null outline or target, and when memory
// runs out (what was emitted stays in *out).
DUCTFORM_API int KXCLPC(double offset, int otherSideRule, int mode, int boundaryFlag,
                        const KXGroup* outline, const KXGroup* target, KXGroup** out,
                        int* count) noexcept;

}  // extern "C"

// -1 when every item of target lies wholly outside the outline without touching it (a point
// counts when the inside test does not find it inside), also for a null group or a failed copy;
// 0 otherwise.
int KXClipDisjointTest(int boundaryFlag, const KXGroup* outline, const KXGroup* target) noexcept;

// The straight outline (line items) grown (offset > 0) or shrunk (< 0) by |offset|: its
// segments chained into a ring, each moved to the parallel at |offset| and cut at the crossings
// of neighbours. A single segment becomes the rectangle around it (*oneSegment 1). 0 with the new
// group (line type "R", width "N", meaning 1) in *out; -1 when no ring can be built.
int KXOffsetOutline(double offset, const KXGroup* straight, KXGroup** out,
                    int* oneSegment) noexcept;

namespace ductform::geom {

// KXCLPC for callers that read only the pieces and their count: the same pieces into *out (the
// caller's to free in every case) and count into *count, without the test that tells a target
// wholly outside the outline, which decides only KXCLPC's result code.
void ClipPieces(double offset, int otherSideRule, int mode, int boundaryFlag,
                const KXGroup* outline, const KXGroup* target, KXGroup** out, int* count) noexcept;

// While one lives, the clippings keep every outline they grow or shrink and take it again when
// asked for an outline with the same items, kinds and values, grown by the same offset at the
// same project unit factor: a caller that clips against one outline grown by one amount several
// times builds it once. The results are those without it. Main thread only; a scope opened
// while another lives adds nothing, and the first one's end lets everything go.
class GrownOutlineReuse {
public:
    GrownOutlineReuse();
    ~GrownOutlineReuse();
    GrownOutlineReuse(const GrownOutlineReuse&) = delete;
    GrownOutlineReuse& operator=(const GrownOutlineReuse&) = delete;

private:
    bool m_owner;
};

}  // namespace ductform::geom
