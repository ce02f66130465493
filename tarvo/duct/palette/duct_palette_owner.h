// The one duct palette object of the process. Main thread only.
#pragma once

#include <memory>

class CDuctView;

namespace tarvo::duct {

// The duct palette: null until it is made; it then lives until the plug-in unloads.
CDuctView* DuctPalette();
// Makes palette the one duct palette (the previous one, if any, is destroyed) and binds its
// state as the engine's current palette state; returns it.
CDuctView* SetDuctPalette(std::unique_ptr<CDuctView> palette);

// Back to the state at load: no palette, every switch and value beside it at its start.
void ResetDuctPaletteState();

}  // namespace tarvo::duct
