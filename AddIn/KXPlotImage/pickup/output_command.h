// KX_OUTPUTPICKUP: picks up the pipes, ducts, risers and valves of the current drawing, numbers
// them as systems and writes the pick-up list files beside the drawing (list mode).
#pragma once

#include <string>

namespace kxplot {

// Section PICKUP of the settings file into the pick-up settings. In list mode the sheet offsets
// stay 20 and 10 (the plot command has not placed a sheet).
void ReadPickupSettings(const std::wstring& settingsFile, bool listMode);

// The body of KX_OUTPUTPICKUP, also run by the image dialog.
void OutputPickupCommand();

}  // namespace kxplot
