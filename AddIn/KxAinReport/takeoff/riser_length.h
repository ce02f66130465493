// The length counted for a riser: an ETAT-marked vertical route or a riser stand symbol.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxreport {

// The floor height of the run as a number (the floor dialog's text).
double FloorHeight();

// What the riser length of a riser stand is worked out from.
struct RiserInput {
    double floor = 0;             // the floor height F
    std::wstring s304;            // the stand's own S304 text: a length, or "+" up / "-" down
    std::wstring s401;            // the stand's own height text
    bool groupsFound = true;      // its route kind and groups could be read
    std::vector<double> heights;  // S401 of the connected parts that count
};

// The riser length of a riser stand from its own values and its connected parts' heights.
double RiserLengthFrom(const RiserInput& input);

// |floor height| for an ETAT 2 entity; for a riser stand its own S304 when above 0, else the
// length from the heights of the parts connected to it; 0 for any other entity.
double RiserLength(host::ObjectId entity);

// A riser stand symbol: a part name beginning "RBS" whose fourth character is neither "L" nor
// "T".
bool IsRiserStandName(const std::wstring& partName);

}  // namespace kxreport
