// KX_WIREHANREI: loads the legend settings and tables, sorts the drawings of the drawing's folder
// into legend target drawings and other drawings, reads WireTool.lin and opens the legend dialog.
#pragma once

#include <string>

namespace kxplot {

void WireLegendCommand();

// The drawing group id: the custom property "PICKUP_GID" of the drawing file's summary
// information; empty when the drawing cannot be read or has none.
std::wstring DrawingGroupIdOf(const std::wstring& drawingFile);

}  // namespace kxplot
