#include "AddIn/KXEC/ui/swatch_colours.h"

#include <array>
#include <cmath>

namespace kxec {

namespace {

constexpr std::array<host::Rgb, 9> kStandard = {{{255, 0, 0},
                                                 {255, 255, 0},
                                                 {0, 255, 0},
                                                 {0, 255, 255},
                                                 {0, 0, 255},
                                                 {255, 0, 255},
                                                 {255, 255, 255},
                                                 {128, 128, 128},
                                                 {192, 192, 192}}};
constexpr std::array<double, 5> kBrightness = {255, 165, 128, 76, 38};
constexpr std::array<unsigned char, 5> kGreys = {84, 118, 152, 186, 220};

// The hue at full saturation and the brightness; odd shades halve the saturation.
host::Rgb Shade(double hueDegrees, double brightness, bool pale)
{
    const double sector = hueDegrees / 60.0;
    const int whole = static_cast<int>(sector);
    const double f = sector - whole;
    const double v = brightness;
    const double rising = v * f;
    const double falling = v * (1.0 - f);
    double r = 0, g = 0, b = 0;
    switch (whole % 6) {
        case 0: r = v; g = rising; break;
        case 1: r = falling; g = v; break;
        case 2: g = v; b = rising; break;
        case 3: g = falling; b = v; break;
        case 4: r = rising; b = v; break;
        default: r = v; b = falling; break;
    }
    const auto channel = [&](double c) {
        return static_cast<unsigned char>(pale ? (c + v) / 2.0 : c);
    };
    return {channel(r), channel(g), channel(b)};
}

}  // namespace

std::optional<host::Rgb> SwatchColour(int index)
{
    if (index >= 1 && index <= 9)
        return kStandard[static_cast<std::size_t>(index - 1)];
    if (index >= 10 && index <= 249) {
        const int digit = index % 10;
        return Shade((index / 10 - 1) * 15.0, kBrightness[static_cast<std::size_t>(digit / 2)],
                     digit % 2 == 1);
    }
    if (index >= 250 && index <= 254)
        return host::Rgb{kGreys[static_cast<std::size_t>(index - 250)],
                         kGreys[static_cast<std::size_t>(index - 250)],
                         kGreys[static_cast<std::size_t>(index - 250)]};
    if (index == 255)
        return host::Rgb{255, 255, 255};
    return std::nullopt;
}

}  // namespace kxec
