// The dragged panel-number symbol: the drag's one preview entity, made again for a number, shape
// and text size. CMainDlg's drag handlers use it; it needs no dialog. Main thread only.
#pragma once

#include <string>

class CDrag;

namespace okikino {

// Removes the drag's preview entities with their unreferenced symbol blocks and appends a new
// symbol at the drawing scale (KxComn_GetScale; 1 when that fails) on its layer. False, the
// drag left without a symbol, when none could be made.
bool ReplacePreviewSymbol(CDrag& drag, const std::wstring& number, int shape, double height,
                          double widthFactor);

}  // namespace okikino
