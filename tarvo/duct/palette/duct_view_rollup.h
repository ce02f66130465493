// How the duct palette reaches the auto-rollup state of the palette set that hosts it: the host of
// the palette points these at its palette set; while they are null the palette leaves the state
// alone. Main thread only.
#pragma once

class CDuctView;

namespace tarvo::duct {

struct PaletteRollupAccess {
    int (*get)(CDuctView& palette) = nullptr;
    void (*set)(CDuctView& palette, int autoRollup) = nullptr;
};

PaletteRollupAccess& DuctView_RollupAccess();

}  // namespace tarvo::duct
