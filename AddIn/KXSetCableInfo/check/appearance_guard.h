// The temporary look of a route check: each element's colour index and line weight are saved,
// the check's colour and line weight set, and everything put back when the guard ends, however
// the check ends (Enter, Esc, a cancellation, an error or an exception). The line-weight display
// is switched on for the guard's life and restored with it.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"

#include <vector>

namespace cableinfo {

class AppearanceGuard {
public:
    AppearanceGuard() = default;
    ~AppearanceGuard();
    AppearanceGuard(const AppearanceGuard&) = delete;
    AppearanceGuard& operator=(const AppearanceGuard&) = delete;

    // Saves the element's look and gives it the colour and line weight (hundredths of a mm).
    // An element that cannot be opened is left alone and not restored.
    void Highlight(host::ObjectId element, int colorIndex, int lineWeight);
    // Switches the line-weight display on, saving its state.
    void ShowLineWeights();

private:
    struct Saved {
        host::ObjectId id;
        int colorIndex;
        host::LineWeight lineWeight;
    };
    std::vector<Saved> m_saved;
    int m_lineWeightDisplay = -1;  // -1: not switched
};

}  // namespace cableinfo
