// What the duct engine keeps of the parts library between calls: the kind-use lists of the first
// two divisions and the view-direction table of duct parts. Held in the engine state; main
// thread only.
#pragma once

#include "host/base/text.h"

#include <array>

namespace tarvo::duct {

// Entry i of a use list is the S303 value of entry i of the kind list of the same division.
struct KindUseLists {
    host::StringList usesOfDivision0;
    host::StringList kindsOfDivision0;
    host::StringList usesOfDivision1;
    host::StringList kindsOfDivision1;
};

// One entry of the view-direction table: the pre-drawn view and its insertion angle. A view
// below 1 means the direction sector has none.
struct PartView {
    int view = 0;
    int angleDeg = 0;
};

inline constexpr int kViewRepresentations = 6;  // VsNo 1 to 6
inline constexpr int kViewSectors = 8;          // sector k is the direction k * 45 degrees

// Row VsNo - 1, column sector.
using ViewDirectionTable = std::array<std::array<PartView, kViewSectors>, kViewRepresentations>;

}  // namespace tarvo::duct
