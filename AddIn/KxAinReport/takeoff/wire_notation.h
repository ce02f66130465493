// A route's wire notation in the drawings' shorthand, parsed into one route length item per
// wire and the conduit request: "IV2.0-2C+3C (PF22)x2" is two wires IV 2.0-2C and IV 2.0-3C
// in conduit PF 22, twice over; "E1.6(PF16)" an earth wire IV 1.6 in conduit PF 16. The wire
// kind codes are column 2 of the wire-kind table. Texts of any length are parsed whole.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include <functional>
#include <string>
#include <vector>

namespace kxreport {

// What a route length item is made of (the item builders make and chain it).
struct RouteLengthItemRequest {
    std::wstring code;       // the caller's code, passed on
    std::wstring wireKind;   // the wire kind code
    std::wstring wireText;   // size and cores, e.g. "2.0-2C"
    std::wstring extraText;  // always empty here
    double length = 0;       // the route's two lengths added
    int count = 1;           // the wire count, factor 1
    int multiplier = 1;      // the multiplier, factor 2
    int extraLength = 0;     // the caller's extra-length flag, passed on
};
using RouteLengthItemAdder =
    std::function<void(TakeOffItem*& items, const RouteLengthItemRequest&)>;

// One parse: the wires in order (an earth wire last) and the conduit text's two parts.
struct ParsedWireNotation {
    int result = 1;  // 1 parsed; 0 the conduit part is malformed; -1 empty notation
    struct Wire {
        std::wstring kind;
        std::wstring text;
        int count = 1;
    };
    std::vector<Wire> wires;
    int multiplier = 1;
    bool conduit = false;
    std::wstring conduitKind;
    std::wstring conduitNotation;
};

// Parses the notation with the wire kind codes of the work record's wire-kind table; an
// unknown wire kind code is written to the error log (its wires are still listed).
ParsedWireNotation ParseWireNotation(const std::wstring& notation);

// The route item builder: parses the notation, hands add one request per wire for items
// (length firstLength + secondLength) and sets the work record's conduit request (length
// multiplier x firstLength, added length multiplier x addedLength when that is above 0).
// 1 parsed; 0 the conduit part is malformed (the wires already added stay); -1 empty.
int BuildRouteItems(TakeOffItem*& items, const std::wstring& code, const std::wstring& notation,
                    double firstLength, double secondLength, int extraLength, double addedLength,
                    const RouteLengthItemAdder& add);

}  // namespace kxreport
