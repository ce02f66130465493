// Section 環境設定 of KXPLOTIMAGE.INI: the raster formats, paper sizes and plot style tables the
// image dialog offers and the line-weight scaling switch.
#pragma once

#include "AddIn/KXPlotImage/plot/plot_image_state.h"

#include <string>

namespace kxplot {

// The bar-separated default of each list key.
extern const wchar_t kDefaultPlotters[];
extern const wchar_t kDefaultPaperSizes[];
extern const wchar_t kDefaultPlotStyles[];

// Reads the keys of 環境設定 into the state: an even number of プロッタ名 pieces gives name and
// extension pairs, an odd one no format at all; an empty key takes its default.
void ReadPlotListSettings(const std::wstring& settingsFile, PlotImageState& state);

}  // namespace kxplot
