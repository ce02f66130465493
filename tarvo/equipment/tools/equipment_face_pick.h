// The pick of one face line of an equipment part: a line inside a placed equipment block.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment::tools {

struct FacePick {
    host::Status status = host::Status::Cancel;  // Normal or Cancel
    host::ObjectId line;                         // in the equipment's definition
    host::ObjectId equipment;                    // the outermost block reference
};

// Asks for a line inside an equipment part (KX_LINK kind "0", layer not locked); other picks are
// ignored and the prompt repeats. Without confirm the first accepted pick is the answer; with it
// the accepted pick is highlighted and the prompt repeats until Enter takes the last highlighted
// one. A pick that takes another entity drawn along a face (a filled box over the outline) takes
// the line of that face through the picked point. Escape answers Cancel. The face's own highlight is that of its equipment: the host marks
// whole entities only.
FacePick PickEquipmentFaceLine(const std::wstring& prompt, bool confirm, bool faceHighlight);

// Whether the object is a placed equipment part: its KX_LINK record's first field is "0".
bool IsEquipmentPart(host::ObjectId id);

}  // namespace tarvo::equipment::tools
