// The wiring page's line-type swatch 12024: the current line type's dashes drawn on the control.
#pragma once

#include <string>

class CTarvoDlgBar;

// Draws the named line type's dash pattern across the client area of the bar's control, on the
// control's own canvas (DrawLineTypePreview). Nothing without a bar or that control.
void DrawLineTypeSwatch(CTarvoDlgBar* bar, int controlId, const std::wstring& lineTypeName);
