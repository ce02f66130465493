// What the capacity add-in's commands take from its dialog. It outlives the dialog, so that a
// check after the dialog was closed still uses the last marking colour.
#pragma once

#include <string>

namespace kxec {

struct CapacityDialogState {
    int markingColour = 1;      // the colour index of the swatch
    std::wstring figure;        // the chosen circuit figure's file
    std::wstring capacity;      // the capacity box's text
    std::wstring number;        // the number box's text
    bool dialogOpen = false;    // the information setting needs the dialog's fields
};

CapacityDialogState& CapacityState();

}  // namespace kxec
