// Height labels of sloped pipes: a single-line text on the slope layer giving the height of a
// picked route piece at a picked point (or of another part at its own height), and the removal of
// every such label. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::pipe {

// Where and how a slope label is drawn.
struct SlopeLabelPlace {
    host::Point3d at;
    double rotationRad = 0;
    bool centred = true;  // middle centre; else left aligned at the part's upper corner
    bool bottom = false;  // not centred: aligned by its bottom, else by its top
};

// The label's text: the height with two decimals when [ｵﾌﾟｼｮﾝ] SLOPE_VALFLOAT is "ON", else
// none.
std::wstring SlopeLabelText(double height);
// The label drawn in the current space on the slope layer: the drawing's current text style,
// 0.8 times the global scale high, line weight 0.00 mm.
void AppendSlopeLabelText(const std::wstring& text, const SlopeLabelPlace& place);
// A route piece's label below its length line: at the foot point moved off the line by 1.5 x
// S120 (halved for a plain single-line piece), turned along the line but never upside down.
// None when the piece has no two length points.
std::optional<SlopeLabelPlace> PieceLabelPlace(host::ObjectId piece, const host::Point3d& foot);

}  // namespace tarvo::pipe

// KX_SLOPE_HEIGHT: asks for a pipe part (and, for a route piece, the point) and labels its height.
void PipeComn_SlopeHeightText();
// KX_SLOPE_DELTEXT: erases every text on the slope layer.
void PipeComn_DeleteSlopeTexts();
