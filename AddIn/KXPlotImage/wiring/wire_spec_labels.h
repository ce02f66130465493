// The check labels of the wiring information check: the wire spec of every wiring pick-up item
// written beside it on the check layer, one label per spec, parallel to the piece and reading
// from the left or from below.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace kxplot {

// The label height: drawing scale x check text height, the scale alone when that is below 0.1.
double CheckLabelHeight(double drawingScale, double checkTextHeight);

// Erases the check layer, then labels every item of the wiring pick-up that is not skipped: a
// visited item each of its specs, 0.5 x scale from its axis and scale x (0.5 + check text height)
// further for each next one; an unvisited item the spec its wire count and line type give in the
// legend element list. Nothing is drawn when the label height is 0.5 or less. 0.
int DrawWireSpecLabels(double drawingScale, double checkTextHeight);

// A bottom-centred text of the height, width factor 0.8, on "_KX_REPORTCHECK" in the colour and
// line type of the layer, added to model space. 0; -1 when it was not added.
int AddCheckLabel(const host::Point3d& at, double rotationRad, const std::wstring& text,
                  double height);

// The label direction of a piece from start to end, in degrees: its angle in [0, 360), turned by
// 180 when it lies between 90.01 and 270.01 so that the text reads from the left or from below.
double CheckLabelAngle(const host::Point3d& start, const host::Point3d& end);

}  // namespace kxplot
