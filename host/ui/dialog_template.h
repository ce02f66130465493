// Dialog templates: a dialog declared as data (caption, font, frame style, rectangle and one row
// per control) in dialog units, and the conversion of dialog units to pixels.
//
// Dialog units follow the dialog font's average character: a horizontal unit is a quarter of the
// average character width, a vertical unit an eighth of the character height. Both are measured
// from the template's font as the host draws it (font_metrics.h), so a template laid out for its
// font leaves its texts the room they take here, whatever face the font resolves to.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace host {

struct DialogItem {
    int id = 0;
    std::wstring className{};  // "Button", "Edit", ... (controls.h)
    std::wstring text{};
    RectPx rectDlu{};    // left, top, right, bottom in dialog units of the client area
    unsigned style = 0;  // the child and visible styles are added when the dialog is made
    unsigned exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    std::wstring caption{};
    std::wstring fontFace = L"MS Shell Dlg";
    int fontPt = 8;
    unsigned style = 0;  // host::style bits of the dialog window (kPopup | kCaption | ...)
    RectPx rectDlu{};    // the client area; left and top place it in the parent's client area
    std::vector<DialogItem> items{};
};

// Pixels of one average character (cx: the mean advance of the 52 Latin letters, rounded) and of
// a line (cy: ascent + descent) of the face at the size; a size of 0 or less is 8 pt.
HOST_API SizePx DialogBaseUnits(const std::wstring& fontFace, int fontPt);
// The base units of the template's own font.
HOST_API SizePx DialogBaseUnits(const DialogTemplate& dialogTemplate);
// x * base.cx / 4 and y * base.cy / 8, each rounded down, as the platform does.
HOST_API RectPx DialogUnitsToPixels(const RectPx& rectDlu, SizePx baseUnits);

}  // namespace host
