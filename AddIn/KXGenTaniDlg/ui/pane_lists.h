// What the unit-rate bar hands the parts preview: the part file (column 6) and the unit rate
// (column 4) of each unit-rate row of the chosen room use, in row order. Main thread only.
#pragma once

#include "host/base/text.h"

namespace gentani {

struct PaneLists {
    host::StringList partFiles;
    host::StringList unitRates;
};

PaneLists& SharedPaneLists();

}  // namespace gentani
