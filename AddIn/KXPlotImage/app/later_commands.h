// Stand-ins for the commands whose bodies come with the plot dialog and the raster plot. Each
// prints one note
// naming what it stands for (StandInNote) and changes nothing.
#pragma once

#include <string>

namespace kxplot {

void PlotImageCommand();        // KX_PLOTIMAGE: owner, the plot-to-image dialog and its settings
void MakeImageCommand();        // KX_MAKEIMAGE: owner, the raster plot of layouts

// The note a stand-in prints for the command (global name); empty for a command that has its
// own body.
std::wstring StandInNote(const std::wstring& globalName);

}  // namespace kxplot
