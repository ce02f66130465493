// The layout of preview texts: the box a DXF TEXT record or a figure text takes in the drawing,
// estimated from its height, width factor and length, and the exported hand-back of the resource
// module that text drawing borrows.
#pragma once

#include "kxcomn/export.h"

#include "host/base/modules.h"

#include <string_view>

class CText;

namespace kxcomn::preview {

// Two corners in drawing coordinates: (x1, y1) upper left, (x2, y2) lower right of the text after
// justification and rotation.
struct TextBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Turns (x, y) about the origin, counter-clockwise.
KXCOMN_API void RotatePoint(double& x, double& y, double angleRad);

// n × height × 0.6 × width factor, n the text's length in bytes of the Japanese ANSI code page (a
// double-byte character counts 2).
KXCOMN_API double EstimatedTextWidth(std::wstring_view text, double height, double widthFactor);

// Narrow texts (width factor below 1) get a box 1.25 × the factor as high about the reference.
KXCOMN_API double NarrowTextFactor(double widthFactor);

// The box of a DXF TEXT record (horizontal justification 1 or 4 centres, 2 right-aligns; vertical
// 2 middle, 3 top; about the alignment point when either is set, else the insertion point).
KXCOMN_API TextBox DxfTextBox(const CText& text);

// The box of a figure text by its justification code (about the position for code 5, else the
// alignment point); rotationDeg in whole degrees.
KXCOMN_API TextBox FigureTextBox(double height, double widthFactor, int rotationDeg,
                                 int justification, double x, double y, double alignX,
                                 double alignY, std::wstring_view text);

// Makes the module in savedSlot the current resource module again and empties the slot; an empty
// slot (already restored) does nothing.
KXCOMN_API void RestoreResourceModule(host::ModuleHandle& savedSlot);

}  // namespace kxcomn::preview

// Makes the module in *savedSlot the current resource module again and empties the slot; an empty
// slot (already restored) or null does nothing.
extern "C" KXCOMN_API void KxComn_RestoreResourceHandle(host::ModuleHandle* savedSlot) noexcept;
