// A click of a route palette's control posted from outside the palette: the main dialog bar's
// buttons and the commands that start a palette's drawing press them. Main thread only.
#pragma once

#include "tarvo/common/windows/palette_registry.h"

#include <functional>

namespace tarvo::bar {

// Posts the palette a click of its control (kCommand, notify::kButtonClicked); nothing when the
// palette has no window.
void PressPaletteButton(PaletteKind palette, int controlId);

// How the main dialog bar opens the duct palette: the duct commands install these at load. Each
// opens the palette, drawing nothing, only when its window is missing; without them the bar
// opens nothing.
struct DuctPaletteOpeners {
    std::function<void()> ductMode{};
    std::function<void()> busDuctMode{};
};
// Replaces the installed openers; empty ones take them back.
void InstallDuctPaletteOpeners(DuctPaletteOpeners openers);
const DuctPaletteOpeners& InstalledDuctPaletteOpeners();

}  // namespace tarvo::bar
