// Tooltips of parts-palette entries (name, display scale in the current drawing, height, view),
// built from a part drawing's path and its attribute file, and the library's file-error message.
// CAttributeData::GettoolTipData and toolTipStrUpDate take a tooltip apart and refresh it.
#pragma once

#include "kxcomn/export.h"

#include <string>

namespace kxcomn {

// The scale text of a part whose attribute SSCL is scaleList (empty: the part has none) in a
// drawing of scale drawingScale, by the tooltip's rules: mode 0 shows "1.0" without a usable list,
// other modes use the default factors 0.8,1.0,1.25,1.5,2.5,5.0 then; unitScale always shows "1.0".
KXCOMN_API std::wstring ToolTipScaleText(const std::wstring& scaleList, double drawingScale,
                                         int mode, bool unitScale);

// The file-error message of an operation code (1 open, 2 write, 3 close) and a file-exception
// cause code (2 to 14), as the message box shows it.
KXCOMN_API std::wstring FileErrorText(int operation, int cause);

}  // namespace kxcomn

extern "C" {

// tooltip = "名称：<name>   倍率：<scale>   高さ：<height>   視方向：<view>" for the part drawing
// at path (null leaves tooltip unchanged). attributeFile, when given, replaces the attribute file
// beside the drawing. A missing file or value leaves its field empty.
KXCOMN_API void KxComn_GetToolTip(const wchar_t* path, std::wstring& tooltip, int mode,
                                  bool unitScale, const std::wstring* attributeFile) noexcept;

// Shows the file-error message in a message box with the error icon and an OK button.
KXCOMN_API void KxComn_FileErrorMsg(int operation, int cause) noexcept;

// Shows nothing; 0.
KXCOMN_API int KxComn_ErrorBox(const wchar_t* text, const wchar_t* caption, int flags) noexcept;

}  // extern "C"
