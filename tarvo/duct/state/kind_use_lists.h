// The kinds of the first two divisions of a parts-library route folder and their uses, apart from
// the rest of the library state so that an engine state can hold them with a light header.
#pragma once

#include "host/base/text.h"

namespace tarvo::duct {

// Entry i of a use list is the S303 value of entry i of the kind list of the same division.
struct KindUseLists {
    host::StringList usesOfDivision0;
    host::StringList kindsOfDivision0;
    host::StringList usesOfDivision1;
    host::StringList kindsOfDivision1;
};

}  // namespace tarvo::duct
