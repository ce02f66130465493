// The four commands of KXOKikiNo.arx: the dialog, the placement of a symbol, reading an equipment
// part into the dialog and writing the dialog's number into one, with the follow-up that chains
// placement and writing. Main thread only.
#pragma once

namespace okikino {

inline constexpr wchar_t kAttributeApp[] = L"KX_ATTR";
inline constexpr wchar_t kItemCodeId[] = L"S501";
inline constexpr wchar_t kPanelNumberId[] = L"S001";

// KX_OKIKINO: opens the dialog, or shows it again when hidden.
void OKikiNo_CmdDialog();
// KX_OKIKINO_WRITE: places a symbol, then sends KX_OKIKINO_SETATT when one was placed.
void OKikiNo_CmdWrite();
// KX_OKIKINO_GET: copies a picked part's construction item and panel number into the dialog.
void OKikiNo_CmdGet();
// KX_OKIKINO_SETATT: writes the construction-item code and the panel number into a picked part,
// then follows up as the last button asked.
void OKikiNo_CmdSetAtt();

// The add-in's unload: the dialog goes and the follow-up is back to none.
void OKikiNo_Unload();

}  // namespace okikino
