// Annotation texts made outside the drawing: the caller gives them layer and properties and
// appends them to a block or adds them to model space. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string_view>

namespace host {
class Entity;
}

// Makes a single-line text (singleLine) or a multi-line text at point with the rotation in
// radians. justification is the keypad code: 1-3 top, 4-6 middle, 7-9 baseline (multi-line:
// bottom) from left to right; -1 left bottom (multi-line: bottom left); 0 or other left bottom
// and the host's default attachment. The drawing's current text style lends height and width
// factor for the call (a negative value leaves the style's own) and gets its own values back.
// out is null when there is no working drawing.
void CreateTextEntity(std::unique_ptr<host::Entity>& out, const host::Point3d& point,
                      std::wstring_view text, double rotationRad, int justification,
                      double height, double widthFactor, bool singleLine);
