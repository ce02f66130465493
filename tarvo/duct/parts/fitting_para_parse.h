// The general reader of a duct fitting's parameter list KX_DUCTPARA (part name, shape program,
// representation, material, angles, scale and the numeric size items in the order of the fitting
// size record) and the layer-and-colour change of a placed part and of its block's entities.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <array>
#include <cstddef>
#include <string>

namespace tarvo::duct {

// What the reader fills. It writes a field only when its item is met, so the caller's values
// are the defaults.
struct FittingParaFields {
    static constexpr std::size_t kValueCapacity = 30;  // fields of the fitting size record

    int representation = 0;                       // "VsNo:"
    int material = 0;                             // "材質:"
    int shapeFlag = 0;                            // 1 rectangular, 0 round (from the part name)
    int reversed = 0;                             // "REVE:"
    double doubleLineAngle = 0.0;                 // "複線角度:"
    double doubleLineScale = 1.0;                 // "複線倍率:"
    std::array<double, kValueCapacity> values{};  // the size items in list order
    std::size_t valueCount = 0;  // position of the next value; on return the number stored
    std::wstring programCode;    // "複線PG:"
    int standDuct = 0;           // set by the vertical-duct part names
    int routeJoint = 0;          // set by the route-joint part names
    std::wstring hatch;          // "Hatch:"
    std::array<double, 4> w{}, h{}, d{}, z{}, s{};  // W1..W4, H1..H4, D1..D4, Z1..Z4, S1..S4
    std::array<double, 3> qw{};                     // QW1..QW3
};

// The reader below; flexible: the flexible-duct fittings' keys (no "r1:".."r4:", "z1:".."z4:",
// "QW1:".."QW3:", "LS:", "AS:" in the values, no "Hatch:", no z, s or qw outputs).
void ParseFittingParaWith(std::size_t count, const host::StringList& list,
                          FittingParaFields& fields, bool flexible);

}  // namespace tarvo::duct

// Reads the first count items of list (at most its size) into fields. Size items past the
// record's capacity are read into their named fields but take no place in the values.
void DuctParts_ParseFittingPara(std::size_t count, const host::StringList& list,
                                tarvo::duct::FittingParaFields& fields);

// Gives the part reference the colour (unless -1) and the layer (unless empty), then the
// entities of its block the same, except the entities on the data layers (unchanged) and the
// layer of entities on the kept layers. 0; -1 when the part is no block reference or its block
// cannot be opened.
int DuctParts_SetPartLayerColor(host::ObjectId part, int colour, const std::wstring& layer);
