// The program's layers and linetypes, empty groups, and drawings of the older product.
#pragma once

namespace tarvo {

void MakeStandardLayers();
// Puts the program layers' states back to their normal ones.
void ResetProgramLayers();
// Makes sure the linetype exists in the drawing, loading it from the program's linetype file.
void EnsureLinetype(const wchar_t* name);
void PurgeEmptyGroups();
// Converts the equipment parts of an older product's drawing; every part when convertAll is set.
void ConvertOlderDrawing(bool convertAll);

}  // namespace tarvo
