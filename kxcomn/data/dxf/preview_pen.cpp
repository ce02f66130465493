// Colours of the preview pen: fixed colours for the first and last indexes, 24 hues in ten shades
// for the rest.
#include "kxcomn/data/dxf/preview_pen.h"

#include "host/ui/canvas.h"

namespace {

// Maps a colour index to RGB and keeps a matching solid pen and brush. ColorOfIndex looks in the
// fixed table first and computes the rest from a hue and a shade; SetColor stores the result in
// both members and, given a canvas, selects them there.
constexpr host::Rgb kBlack{0, 0, 0};

struct Fixed {
    int index;
    host::Rgb color;
};

// Must hold indexes 1 to 9 except 7, and 250 to 255: an index missing here would fall through to
// kHues and read outside its 24 entries.
constexpr Fixed kFixedColors[] = {
    {1, {255, 0, 0}},       {2, {255, 255, 0}},     {3, {0, 255, 0}},     {4, {0, 255, 255}},
    {5, {0, 0, 255}},       {6, {255, 0, 255}},     {8, {128, 128, 128}}, {9, {192, 192, 192}},
    {250, {32, 32, 32}},    {251, {64, 64, 64}},    {252, {96, 96, 96}},  {253, {160, 160, 160}},
    {254, {192, 192, 192}}, {255, {176, 176, 176}},
};

// Base colours of hues 1 to 24.
constexpr host::Rgb kHues[24] = {
    {255, 0, 0},   {255, 64, 0},  {255, 128, 0}, {255, 192, 0}, {255, 255, 0}, {192, 255, 0},
    {128, 255, 0}, {64, 255, 0},  {0, 255, 0},   {0, 255, 64},  {0, 255, 128}, {0, 255, 192},
    {0, 255, 255}, {0, 192, 255}, {0, 128, 255}, {0, 64, 255},  {0, 0, 255},   {64, 0, 255},
    {128, 0, 255}, {192, 0, 255}, {255, 0, 255}, {255, 0, 192}, {255, 0, 128}, {255, 0, 64},
};

}  // namespace

CAcadPen::CAcadPen() : pen{host::kPenSolid, 0, kBlack}, brush(host::SolidBrush(kBlack)) {}

CAcadPen::~CAcadPen() = default;

const host::ClassInfo& CAcadPen::Type()
{
    // A function-local static, so the class is registered once, on the first call.
    static const host::ClassInfo& info =
        host::ClassInfo::Register({L"CAcadPen", L"", &host::TypedObject::Type(), nullptr});
    return info;
}

const host::ClassInfo& CAcadPen::Class() const
{
    return Type();
}

host::Rgb CAcadPen::ColorOfIndex(int colorIndex, int inverse)
{
    if (colorIndex < 1 || colorIndex > 255)
        return kBlack;
    if (colorIndex == 7)
        return inverse != 0 ? host::Rgb{255, 255, 255} : kBlack;
    for (const auto& fixed : kFixedColors)
        if (fixed.index == colorIndex)
            return fixed.color;
    // 10 to 249: hue index / 10, shade k = 10 - index % 10 tenths of the hue.
    const host::Rgb hue = kHues[colorIndex / 10 - 1];
    // Index 34 takes hue 3, {255, 128, 0}, with k = 6, which gives {153, 76, 0} after integer
    // division.
    const int k = 10 - colorIndex % 10;
    return {static_cast<std::uint8_t>(hue.r * k / 10), static_cast<std::uint8_t>(hue.g * k / 10),
            static_cast<std::uint8_t>(hue.b * k / 10)};
}

void CAcadPen::SetColor(host::Canvas* canvas, int colorIndex, int inverse)
{
    // Tested here as well because ColorOfIndex would answer black, while a bad index must leave
    // the present colour alone.
    if (colorIndex < 1 || colorIndex > 255)
        return;
    if (canvas != nullptr) {
        // The canvas gets a plain black pair first, so the old pen and brush are no longer its
        // selection while the members are replaced below.
        canvas->Use(host::Pen{host::kPenSolid, 0, kBlack});
        canvas->Use(host::SolidBrush(kBlack));
    }
    const host::Rgb color = ColorOfIndex(colorIndex, inverse);
    pen = {host::kPenSolid, 0, color};
    brush = host::SolidBrush(color);
    if (canvas != nullptr) {
        canvas->Use(pen);
        canvas->Use(brush);
    }
}
