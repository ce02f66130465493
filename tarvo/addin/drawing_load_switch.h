// The add-in interface's switch of the main plug-in's drawing load.
#pragma once

extern "C" {
// Sets the drawing-load switch: 0 off, anything else on. An add-in turns it off before it opens a
// drawing that the plug-in is to leave alone; the next drawing load turns it on again.
[[gnu::visibility("default")]] void KXAddinDwgLoad(int enabled) noexcept;
}
