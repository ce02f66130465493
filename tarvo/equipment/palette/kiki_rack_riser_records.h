// The records of a riser placed from the cable-rack palette (palette kind 8): its sizes from the
// rack palette's width and height, and its kind, material and pair code from the palette's size
// choice. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::equipment {

// What the cable-rack palette shows: the width and height texts, and its size choice (the kind
// text, the S041 value of the material and the pair code of the two). All empty without the
// palette or without a choice.
struct RackRiserRecordSource {
    std::wstring width, height;
    std::wstring kind, material, pairCode;
};
RackRiserRecordSource ReadRackRiserRecordSource();

// S121 and S122 the width and height texts, S016, S041 and SNET the size choice's kind,
// material and pair code; each only when not empty, and only items the list has.
void WriteRackRiserRecords(const RackRiserRecordSource& source, host::StringList& attributes);

}  // namespace tarvo::equipment
