// Drawing tools and the numbers painting calls take: pens, brushes, fonts, text alignment and
// layout flags, edge and control-part codes, all with the values callers already pass.
#pragma once

#include "host/ui/geometry_px.h"

#include <cstdint>
#include <string>

namespace host {

// Pen styles.
constexpr int kPenSolid = 0;
constexpr int kPenDash = 1;
constexpr int kPenDot = 2;
constexpr int kPenNull = 5;

// A width of 0 draws one pixel wide, like 1.
struct Pen {
    int style = kPenSolid;
    int widthPx = 1;
    Rgb color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

// Brush kinds, and the hatch patterns of a hatched brush.
constexpr int kBrushSolid = 0;
constexpr int kBrushNull = 1;
constexpr int kBrushHatched = 2;
constexpr int kHatchHorizontal = 0;
constexpr int kHatchVertical = 1;
constexpr int kHatchForwardDiagonal = 2;  // top-left to bottom-right
constexpr int kHatchBackwardDiagonal = 3;
constexpr int kHatchCross = 4;
constexpr int kHatchDiagonalCross = 5;
// The host's own pattern: every other pixel in a checkerboard (a 2 x 2 pattern brush of the
// colour and the background colour), for dotted grid lines.
constexpr int kHatchChecker = 6;

// A hatched brush draws its lines in color over the background colour (unless the background is
// transparent); hatch origins are fixed to the canvas, so neighbouring fills line up.
struct Brush {
    int kind = kBrushSolid;
    Rgb color{255, 255, 255};
    int hatch = kHatchHorizontal;
    friend bool operator==(const Brush&, const Brush&) = default;
};

constexpr Brush SolidBrush(Rgb color)
{
    return {kBrushSolid, color, 0};
}
constexpr Brush HatchBrush(int hatch, Rgb color)
{
    return {kBrushHatched, color, hatch};
}
constexpr Brush NullBrush()
{
    return {kBrushNull, {}, 0};
}
constexpr Pen NullPen()
{
    return {kPenNull, 1, {}};
}

// A logical font. height < 0: the character (em) height in pixels; height > 0: the cell height
// (ascent + descent); 0: the default size. escapement is in tenths of a degree, counter-clockwise.
// weight 0 means normal; 600 and above draw bold. width is kept but glyphs keep their own widths.
struct FontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;
    std::wstring faceName;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A font to select into a canvas. Faces we do not ship (the Japanese system faces included) are
// drawn with Noto Sans CJK JP; see ResolveFontFamily in font_metrics.h.
struct Font {
    FontSpec spec;
    friend bool operator==(const Font&, const Font&) = default;
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;
constexpr int kDefaultFontEmPx = 12;  // height 0: 9 pt at 96 dpi

// Text alignment for DrawTextAt (SetTextAlign): one horizontal and one vertical flag.
namespace text_align {
constexpr unsigned kLeft = 0, kRight = 2, kCenter = 6;
constexpr unsigned kTop = 0, kBottom = 8, kBaseline = 24;
}  // namespace text_align

// Layout flags for DrawTextIn.
namespace text_flag {
constexpr unsigned kLeft = 0x0, kCenter = 0x1, kRight = 0x2;
constexpr unsigned kTop = 0x0, kVCenter = 0x4, kBottom = 0x8;  // vertical ones need kSingleLine
constexpr unsigned kWordBreak = 0x10, kSingleLine = 0x20, kNoClip = 0x100, kCalcRect = 0x400;
constexpr unsigned kNoPrefix = 0x800;  // without it "&x" shows x and "&&" shows "&"
constexpr unsigned kEndEllipsis = 0x8000;
}  // namespace text_flag

// Raster operations for Blit and StretchBlit; only a plain copy is supported.
constexpr unsigned kRopSourceCopy = 0x00CC0020;

// DeviceCap indexes.
namespace device_cap {
constexpr int kWidthPx = 8, kHeightPx = 10, kBitsPerPixel = 12, kPlanes = 14;
constexpr int kPixelsPerInchX = 88, kPixelsPerInchY = 90;
}  // namespace device_cap

// DrawEdgeFrame: which borders (raised / sunken, outer / inner) and which sides.
namespace edge {
constexpr unsigned kRaisedOuter = 0x1, kSunkenOuter = 0x2, kRaisedInner = 0x4, kSunkenInner = 0x8;
constexpr unsigned kRaised = kRaisedOuter | kRaisedInner;  // 5
constexpr unsigned kSunken = kSunkenOuter | kSunkenInner;  // 10
constexpr unsigned kEtched = kSunkenOuter | kRaisedInner;  // 6
constexpr unsigned kBump = kRaisedOuter | kSunkenInner;    // 9
constexpr unsigned kLeft = 0x1, kTop = 0x2, kRight = 0x4, kBottom = 0x8, kRect = 0xF;
constexpr unsigned kMiddle = 0x800;   // also fill the inside with the face colour
constexpr unsigned kAdjust = 0x2000;  // shrink the caller's rectangle by the drawn borders
constexpr unsigned kFlat = 0x4000;    // shadow-coloured lines instead of 3D
constexpr unsigned kMono = 0x8000;    // black lines instead of 3D
}  // namespace edge

// DrawControlPart: a kind and a state that holds the part within the kind plus flags.
namespace part {
constexpr unsigned kScroll = 3, kButton = 4;
constexpr unsigned kButtonCheck = 0x0, kButtonRadio = 0x4, kButtonPush = 0x10;
constexpr unsigned kScrollUp = 0x0, kScrollDown = 0x1, kScrollLeft = 0x2, kScrollRight = 0x3;
constexpr unsigned kScrollCombo = 0x5;  // the arrow of a drop-down combo box
constexpr unsigned kDisabled = 0x100, kPushed = 0x200, kChecked = 0x400, kFlat = 0x4000;
}  // namespace part

// The classic grey 3D scheme used by edges and control parts.
namespace classic_color {
constexpr Rgb kFace{192, 192, 192};
constexpr Rgb kLight{223, 223, 223};
constexpr Rgb kHighlight{255, 255, 255};
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kDarkShadow{0, 0, 0};
constexpr Rgb kWindow{255, 255, 255};
constexpr Rgb kWindowText{0, 0, 0};
constexpr Rgb kGrayText{128, 128, 128};
constexpr Rgb kHotLight{0, 0, 255};  // hot-tracked items and links
constexpr Rgb kButtonText{0, 0, 0};
constexpr Rgb kInfoBack{255, 255, 225};  // tooltip background
}  // namespace classic_color

}  // namespace host
