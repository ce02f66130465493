// Opening what a link or a drawing-number text names: a drawing opened as a further document
// (or brought to the front when open) through OPEN_DWG, with the choice to save and close the
// drawing the user came from; a picture shown in the preview; any other file handed to the shell.
// The settings of [LINK_FILE] in KxConfig.ini remember the close choice (Z_CLOSING) and whether
// the confirmation is skipped (NOT_INDICATION). Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxlinkfile {

// [LINK_FILE] keys of KxConfig.ini, read as "ON" or not, and written "ON" or "OFF".
bool ConfigOn(const wchar_t* key);
void WriteConfigOn(const wchar_t* key, bool on);
inline constexpr wchar_t kClosingKey[] = L"Z_CLOSING";
inline constexpr wchar_t kNotIndicationKey[] = L"NOT_INDICATION";

// Whether the name's extension (after its last ".") is "dwg" or "dxf", or a picture's.
bool IsDrawingName(const std::wstring& name);
bool IsPictureName(const std::wstring& name);

// KX_LOAD_FILE_TEXT after a pick: the drawing whose number follows the prefix in the picked
// text, in the drawing's folder.
void OpenDrawingOfNumberText(host::ObjectId text);

// Mode 0: after the reference dialog (the close flag is set); mode 1: after a drawing-number
// text (the confirmation may be asked). False when the drawing is missing or refused.
bool OpenLinkedDrawing(const std::wstring& path, int mode);
// A picture in the preview, another file through the shell: true when shown or handed over.
bool OpenOtherFile(const std::wstring& path);

// OPEN_DWG: opens or activates the open target; saves and closes the drawing it came from when
// the close flag is set (not when the target is that drawing itself).
void OpenDwg_Command();

}  // namespace kxlinkfile
