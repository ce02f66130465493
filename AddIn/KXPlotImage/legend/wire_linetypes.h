// The wiring linetype definitions "WireTool.lin" of the system folder, read into the four lists
// of the legend state, and the legend conversion file written beside the pick-up lists.
#pragma once

#include <string>

namespace kxplot {

// Empties the four linetype lists and reads "<systemFolder>\WireTool.lin" with the common
// library's reader (kxcomn/data/wire_linetypes.h): a definition line "*name,description"
// followed directly by a pattern line beginning "A" or "B" (tested before trimming);
// "CONTINUOUS" takes the pattern "A,1". 0 when read (also when the file exists but
// cannot be opened: the lists stay empty); -1 when the file does not exist; -2 when a definition
// is not followed by a pattern (what was read before stays) or no linetype was read.
int LoadWireLinetypes(const std::wstring& systemFolder);

// Writes "凡例文字列変換結果.csv" into the pick-up folder: five comment lines, then one line per
// legend element (linetype name, wire-count name, converted wire spec, legend text), a
// wire-count name "U-x" written "x(打込み配管)". Nothing happens when it cannot be written.
void WriteLegendConversionFile();

}  // namespace kxplot
