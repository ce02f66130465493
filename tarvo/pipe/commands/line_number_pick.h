// KX_LINE_NO: the part of a drawing text under a pick point, its segments being joined by "-",
// taken as the current pipe line number (the pipe palette's line-number box, and the design
// manager's attribute grid when it shows one). Runs transparently inside the pipe drag. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

namespace host {
class Entity;
}

// The segment (split at separator; a segment holding a paragraph break "\P" is split after it)
// of the single-line or multiline text under the pick point, measured in the text's unturned
// frame, shifted by the insertion point of container when one is given; without "\P". Empty when
// no segment's box widened by 5 holds the point or the objects cannot be opened.
std::wstring PickTextSegment(host::ObjectId container, host::ObjectId text,
                             const host::Point3d& pick, std::wstring_view separator);

// The drawn width of the string in the text's form: for a single-line text with that style,
// height and width factor; for a multiline text the width of a copy of it holding the string;
// 0 for other objects.
double MeasureTextWidth(const host::Entity& text, host::ObjectId style, double height,
                        double widthFactor, std::wstring_view string);

// KX_LINE_NO.
void PipeView_TakeLineNumber();
