// Relative luminance, contrast ratio and the nearest colour of a hue that reaches a contrast.
#include "host/ui/color_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

double ToLinear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(c * 255.0));
}

double Luminance(const std::array<double, 3>& linear)
{
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

}  // namespace

double RelativeLuminance(Rgb color)
{
    return Luminance({ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)});
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb WithContrast(Rgb color, Rgb background, double ratio)
{
    if (!(ratio > 1.0) || ContrastRatio(color, background) >= ratio)
        return color;
    const double back = RelativeLuminance(background);
    const bool darken = back >= RelativeLuminance(Rgb{128, 128, 128});
    const Rgb extreme = darken ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    const std::array<double, 3> linear{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    const double own = Luminance(linear);
    // The luminance that gives the ratio exactly; each step below moves a little beyond it, as
    // rounding to 8-bit channels may fall short.
    double target = darken ? (back + 0.05) / ratio - 0.05 : ratio * (back + 0.05) - 0.05;
    for (int step = 0; step < 64; ++step) {
        if (target <= 0.0 || target >= 1.0)
            return extreme;
        // Darkening scales the linear channels (hue and saturation kept); lightening mixes in
        // white, which keeps the hue.
        const double k =
            darken ? target / std::max(own, 1e-9) : (target - own) / std::max(1.0 - own, 1e-9);
        std::array<std::uint8_t, 3> out{};
        for (std::size_t i = 0; i < 3; ++i)
            out[i] = FromLinear(darken ? linear[i] * k : linear[i] + k * (1.0 - linear[i]));
        const Rgb candidate{out[0], out[1], out[2]};
        if (ContrastRatio(candidate, background) >= ratio)
            return candidate;
        target += darken ? -0.002 : 0.002;
    }
    return extreme;
}

}  // namespace host
