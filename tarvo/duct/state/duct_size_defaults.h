// The sizes the duct palette's cascade falls back to when a size table gives no usable width,
// height or diameter.
#pragma once

#include <string>

namespace tarvo::duct {

struct DuctSizeDefaults {
    std::wstring width;
    std::wstring height;
    std::wstring diameter;
};

// W "400", H "300", D "150"; all three "0" in the Ormund variant.
DuctSizeDefaults PaletteSizeDefaults();

}  // namespace tarvo::duct
