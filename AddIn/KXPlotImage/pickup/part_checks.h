// The small attribute, file and drawing checks the pick-up shares with the wiring walk and the
// per-layout output: a part's ETAT value, whether a file can be read, whether a wiring part starts
// at a point, whether a point lies inside a closed polygon, and the check text of the debug output.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Text;
}

namespace kxplot {

// The part's ETAT attribute as an integer; 0 for a null id, a missing attribute, or the value 3.
int EtatValue(host::ObjectId part);

// True when the file can be opened for reading.
bool FileReadable(const std::wstring& path);

// True when some wiring part record (wiring walk records of shape 2) starts within 0.5 in x and y
// of the point.
bool WiringEndAt(const host::Point3d& point);

// Inside the closed polygon through the corners: the shape library's point-in-outline test in its
// modes 1, 2 and 3 all say inside.
bool InsidePolygon(const std::vector<host::Point3d>& corners, const host::Point3d& point);

// A single-line text (outside any drawing) at the point with the justification code: 0 to 2 left
// top, middle, bottom; 3 to 5 left bottom; 6 to 8 centre top, middle, bottom; 9 to 11 left on the
// baseline; 12 to 14 right top, middle, bottom. Null when the height is 0.5 or less or the width
// factor 0.1 or less.
std::unique_ptr<host::Text> MakeCheckText(const host::Point3d& at, const std::wstring& text,
                                          double rotationRad, int justification, double height,
                                          double widthFactor);

}  // namespace kxplot
