// The lines of the small route symbols drawn about a frame of points: the eight-line route joint
// symbol sets its first four lines with DuctCore_SetSymbolLine and the rest with
// DuctCore_SetSymbolHiddenLine, so that surplus lines of a reused block are parked as zero-length
// lines on the temporary layer. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <span>
#include <string_view>

namespace host {
class Line;
}

// The frame of a symbol drawn about its centre: P0 centre, P1 left-top, P2 left-middle, P3
// left-bottom, P4 right-top, P5 right-middle, P6 right-bottom, P7 middle-top, P8 centre, P9
// middle-bottom.
inline constexpr int kSymbolFramePoints = 10;

// Line 0 the vertical centre line P7-P9, 1 the top edge P1-P4, 2 the bottom edge P3-P6, 3 the
// horizontal centre line P2-P5; then the layer (when one is named), line weight, colour and
// linetype ByBlock. Any other index, or a frame of fewer than ten points, leaves the line as it
// is. Returns 0.
int DuctCore_SetSymbolLine(int index, host::Line& line, std::span<const host::Point3d> frame,
                           std::wstring_view layer);
// Lines 0 to 3 the top, bottom, left and right edges (P1-P4, P3-P6, P1-P3, P4-P6) on
// KXHIDE_LAYER; any other index collapses the line onto the centre P0 on KXSHELTER_LAYER. Line
// weight 0.00 mm either way. A frame of fewer than seven points leaves the line as it is.
// Returns 0.
int DuctCore_SetSymbolHiddenLine(int index, host::Line& line, std::span<const host::Point3d> frame);

// Kind 0 P1-P2, 1 P1-P3, 2 P2-P3, 3 P4-P5 and 4 P6-P7 (3 and 4 only for an arm count of 1, 2, 4
// or 5): the line is set to the two points, goes to layer when one is named, and takes line
// weight, colour and linetype ByBlock. Any other kind, or kinds 3 and 4 with another arm count,
// collapses the line onto collapse (start = end), line weight 0.00 mm on KXSHELTER_LAYER.
void DuctCore_SetLineByKind(int kind, host::Line& line, int armCount,
                            const host::Point3d& collapse, const host::Point3d& p1,
                            const host::Point3d& p2, const host::Point3d& p3,
                            const host::Point3d& p4, const host::Point3d& p5,
                            const host::Point3d& p6, const host::Point3d& p7, int unused,
                            std::wstring_view layer);
