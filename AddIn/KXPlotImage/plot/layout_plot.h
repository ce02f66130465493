// KX_MAKEIMAGE: the raster plot of the current layout, or of each layout chosen in the layout
// list, through the host's publish engine with the plot settings edited on a page-setup copy.
#pragma once

#include "host/db/fwd.h"
#include "host/db/plot_settings.h"

#include <optional>
#include <string>

namespace kxplot {

// What a model-tab plot without the pick-up shows by the setting 印刷領域: 1 the current view
// (plotted as the window it shows), 3 the limits, any other the drawing extents.
host::PlotType ModelPlotType(int plotArea);

// Dots per millimetre of a raster paper by its size in pixels (each side truncated after adding
// 0.01): the 10 to 600 dpi A1 sizes, any other 400 dpi.
double DotsPerMm(double widthPx, double heightPx);

// The image file of a chosen layout: the output path up to its last "." + "-" + layout + the
// extension ("%s-%s%s"), or output path + "-" + layout without a "." after the first character.
// nullopt, refused on the command line, for a layout name with a separator or "..".
std::optional<std::wstring> LayoutImagePath(const std::wstring& outputPath,
                                            const std::wstring& layoutName);

struct PlotImageState;

// Step 3 of a layout plot: the page-setup copy given the chosen raster format ("%s.pc3") and
// paper, the scale and origin of the tab and the PICK-UP flag, rotation 0 and the plot style
// table. nullptr when done, else the refusal's message (the copy half edited).
const wchar_t* EditPageSetupCopy(const host::Database& db, PlotImageState& state,
                                 host::PlotSettings& copy, const std::wstring& formatName,
                                 const std::wstring& paperName);

// One layout plot: the named layout (empty: the current one) with the chosen raster format and
// paper to the file. 0 after a plot or an engine failure; -1 when it was refused. The page-setup
// copy is gone afterwards on every path.
int PlotLayout(const std::wstring& formatName, const std::wstring& paperName,
               const std::wstring& imagePath, const std::wstring& layoutName);

void MakeImageCommand();

}  // namespace kxplot
