// The part the wiring palette's riser pop-up hands to KX_WIRING_OTHER, the placement command
// that puts it on the wiring route as a riser symbol: the chosen drawing's path and the
// placement mode. Main thread only; one process-wide record, emptied by ResetOtherPart.
#pragma once

#include <string>

namespace tarvo {

struct OtherPartRequest {
    std::wstring path;  // the part drawing to place
    int mode = 0;       // 0: a riser symbol of the wiring route
};

OtherPartRequest& OtherPart();
void ResetOtherPart();

}  // namespace tarvo
