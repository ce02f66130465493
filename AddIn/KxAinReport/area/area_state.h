// The add-in-wide area state: the kind lists read by the area dialog, the last area built and the
// layers already reported as locked. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxreport {

struct AreaState {
    std::vector<std::wstring> kindNames;   // in kind-file order
    std::vector<std::wstring> kindColours; // in kind-file order, empty entries left out
    int chosenKind = -1;                   // the dialog's selection; -1 none
    host::ObjectId lastArea;               // the area built most recently
    std::vector<std::wstring> lockedLayers;  // shared by the area dialog and the area setting
};

AreaState& Areas();
void ResetAreaState();

}  // namespace kxreport
