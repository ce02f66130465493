// What the rack engine reads of a rack part: its type by block-name prefix, and the values of its
// records (KX_LINK fields and the sizes and level of KX_ATTR). Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::rack {

// By the prefix of the part's block name (its part name, kept with an anonymous block): "KK" 0,
// "RT" (and "RTM") 1, then "RB" by its third letter: "4" 8, "C" 4, "H" 10, "L" 2, "SL" 5, another
// "S" 6, "T" 3. -1 for any other name and when the part cannot be opened.
int GetRackPartType(host::ObjectId part);

// The fitting kind by the piece's shape-library code ("複線PG:"): LJDF20 100, LJDF29 101,
// LJDF2A 102, LJDF2Z 103, LJDF21 104, LJDF22 105, LJDF2B 106, LJDF2C 107, LJDF30 108; 0 for any
// other code, none, or a piece that cannot be opened.
int GetRackFittingKind(host::ObjectId piece);
// The name the rack part blocks use for it.
inline int RackCore_GetFittingKind(host::ObjectId piece)
{
    return GetRackFittingKind(piece);
}

// The values GetRackPartData reads; every output is optional.
struct RackPartDataOut {
    std::wstring* firstField = nullptr;    // KX_LINK field 1
    // Types 1 and 6: S121, S122, S402; else the four whole numbers of SSP1, then of SSP2.
    std::vector<double>* sizes = nullptr;
    double* level = nullptr;               // S401
    std::wstring* fourthField = nullptr;   // KX_LINK field 4
    std::wstring* fifthField = nullptr;    // KX_LINK field 5
    double* slope = nullptr;               // S402 of types 1 and 6
};

// GetRackRouteData (rack_route_queries.h) in the engine's shape: fields missing from a record
// read as empty texts, missing attributes as 0. 0, or -1 when the part has no KX_LINK record
// (the attribute outputs are still filled).
int GetRackPartData(host::ObjectId piece, int type, const RackPartDataOut& out);

}  // namespace tarvo::rack
