// KX_PLOTIMAGE: reads the plot settings, sets up the plotter files the host lacks, checks the
// page setup of the current layout, gathers the drawings for the legend check and shows the image
// dialog, whose OK writes the pick-up lists and starts the raster plot.
#pragma once

namespace kxplot {

void PlotImageCommand();

}  // namespace kxplot
