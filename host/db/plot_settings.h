// Page setups: how a layout is plotted (device, media, plot style table, area, origin, rotation,
// scale). Each layout keeps one; a plot edits its own copy so that the drawing's stays as it was.
#pragma once

#include <string>

namespace host {

// What part of the layout a plot shows.
enum class PlotType : int { Display = 0, Extents = 1, Limits = 2, View = 3, Window = 4, Layout = 5 };

// Standard scale kinds; only "scale to fit" is drawn by a kind, the others by their ratio.
inline constexpr int kScaleToFit = 0;

struct PlotSettings {
    std::wstring pageSetupName;
    std::wstring deviceName;  // plotter configuration, as "<name>.pc3"; empty: none
    std::wstring mediaName;   // canonical media name of the device
    std::wstring styleSheet;  // plot style table; empty: none
    PlotType plotType = PlotType::Layout;
    double originX = 0.0, originY = 0.0;  // in the media's units, from its lower-left corner
    int rotation = 0;                     // quarter turns
    bool centred = false;
    bool useStandardScale = false;
    int standardScaleType = kScaleToFit;
    double customNumerator = 1.0, customDenominator = 1.0;  // media units per drawing unit
    bool scaleLineweights = false;
    bool modelType = false;  // model-space page setup
    double paperWidth = 0.0, paperHeight = 0.0;  // mm
    double leftMargin = 0.0, bottomMargin = 0.0, rightMargin = 0.0, topMargin = 0.0;
    // The area a Window plot shows, in the layout's units (lower-left and upper-right corners).
    double windowMinX = 0.0, windowMinY = 0.0, windowMaxX = 0.0, windowMaxY = 0.0;

    friend bool operator==(const PlotSettings&, const PlotSettings&) = default;
};

}  // namespace host
