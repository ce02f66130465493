// The publish engine: plots one layout with override plot settings to a raster file. A paper
// layout draws its paper space with what each of its model viewports shows; the model layout
// draws model space. The image has the medium's size in pixels; the settings place the plot
// area on it. Progress goes to the command line.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/db/plot_settings.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/ui/geometry_px.h"

#include <filesystem>
#include <string>

namespace host {

struct PlotProgressTexts {
    std::wstring title;            // the progress dialog's caption
    std::wstring sheetSetCaption;  // above the overall progress
    std::wstring sheetCaption;     // above the sheet's progress
};

struct PlotRequest {
    ObjectId layout;        // the layout plotted
    PlotSettings settings;  // used in place of the layout's own page setup
    std::filesystem::path file;
    std::wstring documentName;
    PlotProgressTexts progress;
};

// The medium's size in whole pixels (each side truncated after adding 0.01); {0, 0} when the
// settings' device has no such medium.
HOST_API SizePx PlotMediaPixels(const PlotSettings& settings);

// The area of the layout that the settings' plot type shows, in the layout's own units: the
// sheet (paper layouts) or the drawing limits (model) for Layout and Limits, the settings' window
// for Window, the current view of the drawing's document for Display on the model layout, the
// drawn extents for the others (and for a window or view that encloses nothing). Empty when
// nothing is there.
HOST_API Extents2d PlotArea(const Database& db, ObjectId layout, const PlotSettings& settings);

// Media units per drawing unit at which the plot area just fits the medium; 0 when it cannot.
HOST_API double FittedPlotScale(const Database& db, ObjectId layout, const PlotSettings& settings);

// The validator's scale to fit: standard scale of the fit type, plot type extents, centred, and
// the fitted ratio as the custom scale (ratio to 1). InvalidInput when nothing fits.
HOST_API Status ScaleToFit(const Database& db, ObjectId layout, PlotSettings& settings);

// Renders and writes the file in the device's format. Errors: InvalidInput naming what is wrong
// (no such layout, device or medium), Unsupported for a device that does not plot to raster
// files (DWF among them: no writer here), WriteFailed naming the file.
HOST_API Status PlotToFile(const Database& db, const PlotRequest& request, std::wstring* reason = nullptr);

}  // namespace host
