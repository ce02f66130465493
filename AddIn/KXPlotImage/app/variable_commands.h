// The three system-variable commands and the image output command that queues the plot between
// them: BACKGROUNDPLOT off for the plot and back after it, FILEDIA off and back.
#pragma once

namespace kxplot {

// KX_OUTPUTIMAGE: keeps BACKGROUNDPLOT, sets it to 0 and types "KX_MAKEIMAGE\n" and then
// "KX_BGPLOT\n" into the command line, so that the plot runs as a command of its own and the
// value comes back after it.
void OutputImageCommand();
// KX_BGPLOT: BACKGROUNDPLOT back to the kept value (0 before any KX_OUTPUTIMAGE).
void BackgroundPlotBackCommand();
// KX_FILEDIA0: keeps FILEDIA and sets it to 0.
void FileDialogOffCommand();
// KX_FILEDIA1: FILEDIA back to the kept value (0 before any KX_FILEDIA0).
void FileDialogBackCommand();

}  // namespace kxplot
