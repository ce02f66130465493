// The rules a flanged route part is assembled by: which flange drawing goes with the part's view,
// which two of the part's connection points carry the flanges, and the second flange's view and
// both flanges' turns.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// The part drawing's view suffix: from its last "-" to the end ("-08.dxf"); empty without one.
std::wstring PartViewSuffix(const std::wstring& partFile);
// The flange drawing's suffix for that of the part: views 07, 08, 11 and 12 use the flange of
// view 01, 02, 05 and 06 ("-01.dxf" ...); any other suffix is kept.
std::wstring FlangeViewSuffix(const std::wstring& partSuffix);

// The two connection points that take the flanges, a the left end: the first and the last point;
// with more, the first and the first further one on the horizontal line through the first
// (within 0.1). Points running from right to left (a direction in whole degrees above 90 up to
// 270) are swapped. nullopt for fewer than two points.
struct FlangeEnds {
    host::Point3d a, b;
};
std::optional<FlangeEnds> FlangeEndPoints(const std::vector<host::Point3d>& points);

// A view folded to 1..6: views above 06 count as their view modulo 6, 6 for none left.
int FoldedView(int view);

// The second flange's view and the turns (degrees) of the first and the second flange for the
// part's view (views above 06 count as their view modulo 6, 6 for none left).
struct SecondFlange {
    int view = 0;
    double firstTurn = 0, secondTurn = 0;
};
SecondFlange SecondFlangeFor(int partView);
// The flange drawing with the two characters after its last "-" made the view ("%02d"); the
// path as it is without a "-" followed by two characters.
std::wstring SecondFlangeFile(const std::wstring& flangeFile, int view);

}  // namespace tarvo::equipment
