// The one pipe palette of the run: null until the first opening makes it. Main thread only.
#pragma once

#include <memory>

class CPipeView;

namespace tarvo::pipe {

// The palette object, null until made (and after the unload).
CPipeView* PipePalette();
// The palette when its window exists, else null.
CPipeView* LivePipePalette();
// Takes over the palette (null drops it); the palette kept is returned.
CPipeView* SetPipePalette(std::unique_ptr<CPipeView> palette);

}  // namespace tarvo::pipe

// The palette's automatic-connection switch: on normally; the callers that fill the continuation
// record and run the drawing command themselves (the route conversion among them) switch it off
// for that run and on again afterwards.
extern bool pipePaletteInteractive;

// Whether the pipe palette's window exists (the automatic annotation settings ask before they
// switch its size lists).
bool CPipeView_Exists();
