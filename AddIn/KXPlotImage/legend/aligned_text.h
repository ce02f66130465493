// The single-line texts the legend and label drawing make: a text at a point, justified by a
// code laid out like a keypad, not yet in any drawing.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class Text;
}

namespace kxplot {

// A single-line text with its position and alignment point at the point. Alignment codes: 1, 2
// and 3 top left, centre and right; 4 to 6 middle; 7 to 9 bottom (8 bottom centre); any other code
// left on the baseline. Null when the height is 0.5 or less or the width factor 0.1 or less.
std::unique_ptr<host::Text> MakeAlignedText(const host::Point3d& point, const std::wstring& text,
                                            double rotationRad, int alignment, double height,
                                            double widthFactor);

}  // namespace kxplot
