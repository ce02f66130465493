// Texts of part previews: a DXF TEXT record or a figure text laid out as the box it takes in the
// drawing, then drawn level and centred in that box in a font from the library's resources.
#include "kxcomn/data/dxf/preview_text.h"

#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/preview_rules.h"
#include "kxcomn/data/dxf/preview_text_escapes.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/ui/device_context.h"

#include <cmath>
#include <numbers>

namespace {

// Lays out a text as two opposite corners in drawing coordinates, then draws it inside the pixel
// box they map to. DrawTextW and DrawText2 differ in how they find the box, through DxfTextBox or
// FigureTextBox, and meet in DrawTextBox. That method maps the corners, derives the font height
// from the box and borrows the library's resource module just long enough to load the font name.
// RestoreResourceModule hands the module back, for the scope guard here and for the exported C
// function.
constexpr unsigned kFaceNameString = 133;
constexpr std::size_t kMaxFaceChars = 260;
constexpr unsigned kCentredOneLine = 37;  // centre, vertical centre, single line
constexpr unsigned kCentredNoClip = 293;  // the same without clipping

// Puts the saved resource module back when the scope ends, by return or by exception.
class ResourceSwitch {
public:
    // Makes the library's module current and keeps the handle that the switch returned for the
    // destructor.
    ResourceSwitch() : m_saved(host::SetCurrentResourceModule(kxcomn::ResourceModule())) {}
    ~ResourceSwitch() { kxcomn::preview::RestoreResourceModule(m_saved); }
    // A copy would hold the same handle and put the module back a second time.
    ResourceSwitch(const ResourceSwitch&) = delete;
    ResourceSwitch& operator=(const ResourceSwitch&) = delete;

private:
    host::ModuleHandle m_saved;
};

struct Corner {
    double x = 0;
    double y = 0;
};

}  // namespace

namespace kxcomn::preview {

// x must keep its old value until y is computed, hence rx. A quarter turn takes (1, 0) to (0, 1).
void RotatePoint(double& x, double& y, double angleRad)
{
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    const double rx = x * c - y * s;
    y = x * s + y * c;
    x = rx;
}

// Two single-byte characters at height 10 and factor 1 give 2 × 10 × 0.6 = 12.
double EstimatedTextWidth(std::wstring_view text, double height, double widthFactor)
{
    return static_cast<double>(host::Cp932ByteWidth(text)) * height * 0.6 * widthFactor;
}

// The result is not monotonic: 0.5 gives 0.625 and 0.9 gives 1.125, but 1 and above give 1.
double NarrowTextFactor(double widthFactor)
{
    return widthFactor < 1 ? 1.25 * widthFactor : 1.0;
}

// Offsets are worked out with the reference point at the origin. For w = 12 and h = 10, centred
// and middle, the corners are (-6, 5) and (6, -5).
TextBox DxfTextBox(const CText& text)
{
    const double h = text.height;
    const double w = EstimatedTextWidth(text.text, h, text.widthFactor);
    double shiftX = 0;
    double shiftY = 0;
    if (text.hJust == 1 || text.hJust == 4)
        shiftX = -w / 2;
    else if (text.hJust == 2)
        shiftX = -w;
    if (text.vJust == 2)
        shiftY = -h / 2;
    else if (text.vJust == 3)
        shiftY = -h;
    Corner upperLeft{shiftX, h + shiftY};
    Corner lowerRight{w + shiftX, shiftY};
    const double angle = text.rotation * std::numbers::pi / 180.0;
    // Rotation has to come before the reference point is added, as RotatePoint turns about the
    // origin.
    RotatePoint(upperLeft.x, upperLeft.y, angle);
    RotatePoint(lowerRight.x, lowerRight.y, angle);
    const bool aligned = text.hJust != 0 || text.vJust != 0;
    const double refX = aligned ? text.alignX : text.x;
    const double refY = aligned ? text.alignY : text.y;
    // Scales the vertical offsets alone; the width factor is already part of w.
    const double c = NarrowTextFactor(text.widthFactor);
    return {refX + upperLeft.x, refY + upperLeft.y * c, refX + lowerRight.x,
            refY + lowerRight.y * c};
}

TextBox FigureTextBox(double height, double widthFactor, int rotationDeg, int justification,
                      double x, double y, double alignX, double alignY, std::wstring_view text)
{
    const double h = height;
    const double w = EstimatedTextWidth(text, h, widthFactor);
    // Codes run in columns of six: 0 to 5 left, then centred, then right. Within a column the
    // first code hangs the text below the reference, the second centres it vertically and others
    // stand it on top, so 7 is centred both ways. Codes not named in the tests keep the left,
    // standing defaults.
    const int g = justification;
    double x0 = 0, x1 = w;
    if (g == 6 || g == 7 || g == 8 || g == 11) {
        x0 = -w / 2;
        x1 = w / 2;
    } else if (g == 12 || g == 13 || g == 14 || g == 17) {
        x0 = -w;
        x1 = 0;
    }
    double y0 = 0, y1 = h;
    if (g == 0 || g == 6 || g == 12) {
        y0 = -h;
        y1 = 0;
    } else if (g == 1 || g == 7 || g == 13) {
        y0 = -h / 2;
        y1 = h / 2;
    }
    Corner upperLeft{x0, y1};
    Corner lowerRight{x1, y0};
    if (rotationDeg != 0) {
        const double angle = rotationDeg * std::numbers::pi / 180.0;
        RotatePoint(upperLeft.x, upperLeft.y, angle);
        RotatePoint(lowerRight.x, lowerRight.y, angle);
    }
    const double refX = g == 5 ? x : alignX;
    const double refY = g == 5 ? y : alignY;
    const double c = NarrowTextFactor(widthFactor);
    return {refX + upperLeft.x, refY + upperLeft.y * c, refX + lowerRight.x,
            refY + lowerRight.y * c};
}

}  // namespace kxcomn::preview

// The angle is in radians, unlike the degrees stored in the text records.
void CAcadDxf::Rotate(double& x, double& y, double angle)
{
    kxcomn::preview::RotatePoint(x, y, angle);
}

void CAcadDxf::DrawTextW(const CText* text)
{
    if (text == nullptr)
        return;
    const auto box = kxcomn::preview::DxfTextBox(*text);
    DrawTextBox(text->text, box.x1, box.y1, box.x2, box.y2, 0, 0);
}

// The style arrives as the strings of the last T line and is converted here; rotation and
// justification become whole numbers. The fifth style value and both z values have no effect.
void CAcadDxf::DrawText2(const std::wstring& height, const std::wstring& widthFactor,
                         const std::wstring& rotation, const std::wstring& justification,
                         const std::wstring& /*fifth*/, double x, double y, double /*z*/,
                         double alignX, double alignY, double /*alignZ*/, const std::wstring& text)
{
    const auto box = kxcomn::preview::FigureTextBox(
        host::WtoF(height.c_str()), host::WtoF(widthFactor.c_str()), host::WtoI(rotation),
        host::WtoI(justification), x, y, alignX, alignY, text);
    DrawTextBox(text, box.x1, box.y1, box.x2, box.y2, 0, 0);
}

// Draws on m_screen alone; unlike the line primitives, it does not repeat the output on
// m_metafile.
void CAcadDxf::DrawTextBox(const std::wstring& text, double x1, double y1, double x2, double y2,
                           double /*unused1*/, double /*unused2*/)
{
    if (m_screen == nullptr)
        return;
    using kxcomn::preview::TruncToInt;
    // ToView applies the insert placement and flips y, so for an upright text the upper corner
    // gets the smaller pixel y.
    const host::PointPx corner1 = ToView(x1, y1);
    const host::PointPx corner2 = ToView(x2, y2);
    const host::RectPx box{corner1.x, corner1.y, corner2.x, corner2.y};

    // Looked up again for each text; NOCLIP may stand anywhere in the value, and a missing setting
    // means clipping.
    const std::wstring preview = kxcomn::ReadMainSetting(L"ｵﾌﾟｼｮﾝ", L"PREVIEW").value_or(L"");
    const bool noClip = preview.find(L"NOCLIP") != std::wstring::npos;

    host::DeviceContext& dc = *m_screen;
    dc.SetTextColor(host::RgbFromValue(m_penColour));
    dc.SetTextAlign(host::text_align::kLeft);
    dc.SetBackTransparent(true);
    const int pixelsPerInch = dc.DeviceCap(host::device_cap::kPixelsPerInchY);

    std::wstring faceName;
    {
        // The inner block ends the borrowing before any drawing starts, even if loading the name
        // throws.
        ResourceSwitch resources;
        faceName = host::LoadResourceString(kFaceNameString).value_or(L"");
        if (faceName.size() > kMaxFaceChars - 1)
            faceName.resize(kMaxFaceChars - 1);
    }

    // Integer division: 96 pixels per inch gives -1 and 144 gives -2. At 96, a box 20 pixels high
    // yields -20 + 0.5, cut to a font height of -19.
    const int q = pixelsPerInch / -72;
    int fontHeight = TruncToInt((box.bottom - box.top) * static_cast<double>(q) + 0.5);
    unsigned format = kCentredOneLine;
    if (noClip) {
        format = kCentredNoClip;
        // Keeps tiny texts from vanishing while preserving the sign: with a logical height of 1000
        // the floor is 8, so -3 becomes -8. A height of 0 becomes +8.
        const int smallest = m_logicalHeight / 125;
        if (std::abs(fontHeight) < smallest)
            fontHeight = fontHeight < 0 ? -smallest : smallest;
    }

    host::FontSpec font;
    font.height = fontHeight;
    font.weight = 400;
    font.faceName = faceName;
    const host::FontSpec previous = dc.SelectFont(font);
    // Escapes are decoded at this point, whereas the box was estimated from the text as stored.
    dc.DrawText(box, kxcomn::preview::DecodeTextEscapes(text), format);
    // Puts the earlier font back so later drawing on the same context does not inherit this one.
    dc.SelectFont(previous);
}

void kxcomn::preview::RestoreResourceModule(host::ModuleHandle& savedSlot)
{
    // An empty slot was restored already.
    if (!savedSlot)
        return;
    host::SetCurrentResourceModule(savedSlot);
    // Emptying the slot makes a second call with it harmless to the module then current.
    savedSlot = host::ModuleHandle{};
}

// The pointer is checked before it becomes a reference. Being noexcept, the function ends the
// program if an exception would leave it, rather than passing it to a C caller.
extern "C" KXCOMN_API void KxComn_RestoreResourceHandle(host::ModuleHandle* savedSlot) noexcept
{
    if (savedSlot == nullptr)
        return;
    kxcomn::preview::RestoreResourceModule(*savedSlot);
}
