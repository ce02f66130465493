// The sleeve the user chose in the sleeve-creation dialog, as the make-sleeve command reads it
// before each sleeve and writes back what it takes from a picked route.
#pragma once

#include <string>

namespace kxta {

struct KXSleeveParam {
    std::wstring useSymbol;  // "P", "M", "E" or "A"
    std::wstring routeSymbol;
    double mountHeight = 0.0;
    double size1 = 0.0;
    double size2 = 0.0;
    int round = 1;           // 1 round, 0 rectangular
    int writeElevation = 1;  // the tag carries the mounting height
    double textHeight = 0.0;
};

}  // namespace kxta
