// The add-in-wide plot-image state: what KX_PLOTIMAGE read and checked, what the image dialog
// chose, and the page-setup copy the raster plot edits. Kept from one KX_PLOTIMAGE to the next;
// main thread only. The image-mode flag, the output path and the pick-up flags live in the
// pick-up state, which the pick-up output reads as well.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/db/plot_settings.h"

#include <optional>
#include <string>

namespace kxplot {

// What the page setup of the current layout allows (KX_PLOTIMAGE's page-setup checks).
enum PageSetupState : int {
    kPageSetupUsable = 0,
    kNoDevice = 1,
    kNoPaperSize = 2,
    kDeviceNotToFile = 3,
    kDeviceNotFound = 4,
    kDeviceOrPaperUndefined = 5,
    kStyleTableMissing = 6,
};

struct PlotImageState {
    std::wstring pickupFolder;  // system folder + "\Custom\Pickup\"
    std::wstring settingsFile;  // pick-up folder + "KXPLOTIMAGE.INI"
    host::StringList formatNames;       // plotter configuration names
    host::StringList formatExtensions;  // in step with formatNames
    host::StringList paperSizes;        // displayed media names
    host::StringList plotStyles;
    bool scaleLineweights = false;
    std::wstring defaultPlotter, defaultPaperSize;  // read, used by nothing
    int plotArea = 2;  // what a model-tab plot shows: 1 the current view, 2 extents, 3 limits
    std::wstring currentTab;
    bool modelTab = false;
    std::wstring drawingFolder;
    // The page-setup copy, the layout it came from and its names as the layout had them.
    std::optional<host::PlotSettings> pageSetup;
    host::ObjectId plotLayout{};
    std::wstring deviceName, mediaName, styleName;
    std::wstring matchedDevice, matchedMedia, matchedStyle;
    int pageSetupState = kPageSetupUsable;
    // The dialog's choice.
    std::wstring chosenFormat, chosenPaper, chosenStyle;
    bool defaultSettings = false;  // check box 204
    bool plotStyleTable = true;    // check box 202
    host::StringList offeredLayouts;
    host::StringList chosenLayouts;
    bool pickupFlag = false;  // check box 207, taken over when the dialog ends with OK
};

PlotImageState& PlotImage();

// Puts the plot-image state back as at load.
void ResetPlotImageState();

// Whether a plot style name stands for the page setup's own table.
bool IsDefaultStyleName(const std::wstring& name);

}  // namespace kxplot
