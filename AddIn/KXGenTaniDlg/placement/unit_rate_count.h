// The arithmetic of a placement by unit rate: how many parts a row needs in a section, the part's
// scale at the drawing scale, its rotation under the section angle and the size of the grid.
#pragma once

#include <string>

namespace gentani {

struct UnitRateCount {
    int count = 0;              // parts to place
    double beforeRounding = 0;  // written into the section's unit-rate line
};

// rateText holding "*": the number after the first "*" (fractions cut off). Otherwise area / rate
// (the area itself for rate 0), rounded up.
UnitRateCount CountPartsForRate(const std::wstring& rateText, double areaM2);
// The field of the "," separated scale list that the drawing scale uses ("1.0" for an empty list
// or field 0, and for scales 1 to below 10); field 5 ends at a "/". A missing field reads "".
std::wstring ScaleValueForDrawingScale(const std::wstring& scaleList, double drawingScale);
// The rotation of placed parts in degrees: the section angle, turned by half a turn for angles
// over 90 up to 270 so that parts never stand upside down.
double PartRotationDeg(double sectionAngleDeg);
// Columns = whole part of width x 2, at least 1; rows = total / columns, at least 1, plus one for
// a remainder.
void GridSizeFor(double widthM, int totalCount, int& columns, int& rows);

}  // namespace gentani
