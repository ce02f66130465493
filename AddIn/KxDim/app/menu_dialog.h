// KX_DIM_DIALOG: the add-in's small menu dialog (212 "寸法線"), four buttons that each end it and
// send one of the add-in's commands. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxdim::menu_ids {
inline constexpr int kResource = 212;
inline constexpr int kMake = 207;
inline constexpr int kAlignExtensions = 208;
inline constexpr int kMoveTexts = 209;
inline constexpr int kSettings = 210;
}  // namespace kxdim::menu_ids

namespace kxdim {

// The template with its caption from the add-in's resource module.
host::DialogTemplate DimMenuTemplate();

// The command a result of the menu dialog sends; null for any other result.
const wchar_t* CommandOfMenuResult(int result);

// Writes "アイソメ寸法" = "0" (also when the dialog is then cancelled), shows the dialog and sends
// the chosen command to the current document.
void DimDialog_Command();

}  // namespace kxdim
