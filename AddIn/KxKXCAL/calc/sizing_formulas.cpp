// The numbers behind duct and pipe sizing: section, velocity and friction loss of a duct, the
// equivalent diameter of a rectangle, the 25/50 mm size series, the size search under the
// allowed velocity and loss, the rectangle for a round size and the nominal-size substitution.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"

#include "host/base/numbers.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMaxDuctSize = 3000.0;  // [mm]: a search past it gives up

// The size grows in 25 mm steps below 400 mm and in 50 mm steps from there.
double DuctStep(double size)
{
    return size >= 400.0 ? 50.0 : 25.0;
}

struct Substitution {
    double size;
    double replacement;
};
constexpr std::array<Substitution, 4> kSubstitutions{{{80, 75}, {32, 30}, {16, 15}, {15, 13}}};

}  // namespace

int cKXCAL_ComFunc::SubstituteNominalSize(std::wstring_view pipeKind, double& size)
{
    for (const Substitution& s : kSubstitutions) {
        if (size == s.size) {
            if (!HasNominalSize(pipeKind, size))
                size = s.replacement;  // one step: the replacement is not tested again
            break;
        }
    }
    return 1;
}

int cKXCAL_ComFunc::RoundUpDuctSize(double& size) const
{
    const long step = static_cast<long>(DuctStep(size));
    const long whole = static_cast<long>(size);
    // A size whose whole millimetres are on the series keeps its fraction.
    if (whole % step > 0)
        size = static_cast<double>((whole / step + 1) * step);
    return 1;
}

double cKXCAL_ComFunc::GetSectionSize(double width, double height) const
{
    return height != 0.0 ? (width * 0.001) * (height * 0.001) : width * 0.001;
}

double cKXCAL_ComFunc::GetUnitFrictionLoss(double /*length*/, double flow, double width,
                                           double height) const
{
    const double section = GetSectionSize(width, height);
    return 0.0019113 * std::pow(flow / 3600.0, 1.845) / std::pow(section, 4.92) * 10.0;
}

double cKXCAL_ComFunc::GetEquivalentDiameter(double width, double height) const
{
    const double product = width * height;
    const double sum = width + height;
    const double fifth = product * product * product * product * product;
    return 1.3 * std::pow(fifth / (sum * sum), 0.125);
}

double cKXCAL_ComFunc::GetRoundedEquivalentDiameter(double width, double height) const
{
    double size = GetEquivalentDiameter(width, height);
    (void)RoundUpDuctSize(size);
    return size;
}

double cKXCAL_ComFunc::GetDuctVelocity(double /*ignored*/, double flow, double width,
                                       double height) const
{
    const double section = GetSectionSize(width, height);
    return 4.0 * flow / (section * section * 11309.733552923244);
}

double cKXCAL_ComFunc::GetPiecePressureLoss(double length, double flow, double width,
                                            double height) const
{
    return GetUnitFrictionLoss(length, flow, width, height) * length * 0.001;
}

double cKXCAL_ComFunc::GetPartLength(host::ObjectId part) const
{
    std::wstring text = kxcal::PartAttribute(part, L"S304");
    if (text.empty() && kxcal::PartName(part).starts_with(L"RBS-"))
        text = kxcal::PartAttribute(part, L"S401");
    return text.empty() ? 0.0 : host::WtoF(text.c_str());
}

bool cKXCAL_ComFunc::CheckDuctLimits(const DuctSizingParams& limits, double velocity,
                                     double unitLoss) const
{
    return unitLoss >= 0.0 && unitLoss <= limits.allowedUnitLoss && velocity >= 0.0 &&
           velocity <= limits.allowedVelocity;
}

int cKXCAL_ComFunc::SearchDuctSize(host::ObjectId part, const DuctSizingParams& limits, double flow,
                                   double& width, double& height, DuctCheckValues& result) const
{
    const double length = GetPartLength(part);
    if (length <= 0.0)
        return 1;
    bool growWidth = true;
    double velocity = 0.0, unitLoss = 0.0;
    for (;;) {
        // The first size tried is the caller's; the width decides the step of both sides.
        if (velocity > 0.0 && unitLoss > 0.0) {
            const double step = DuctStep(width);
            (growWidth ? width : height) += step;
            if (height != 0.0)
                growWidth = !growWidth;  // a rectangle alternates, a round size grows alone
        }
        velocity = GetDuctVelocity(length, flow, width, height);
        unitLoss = GetUnitFrictionLoss(length, flow, width, height);
        result.velocity = velocity;
        result.unitLoss = unitLoss;
        result.pressureLoss = GetPiecePressureLoss(length, flow, width, height);
        if (width > kMaxDuctSize || (height != 0.0 && height > kMaxDuctSize))
            return 0;
        if (CheckDuctLimits(limits, velocity, unitLoss))
            return 1;
    }
}

int cKXCAL_ComFunc::SizeRectangleFromRound(double roundSize, double allowedLoss,
                                           double /*allowedVelocity*/, double heightLimit,
                                           double /*unused1*/, double /*unused2*/, double flow,
                                           double& width, double& height) const
{
    const double radius = roundSize / 2.0;
    double side = std::sqrt(std::numbers::pi * radius * radius);  // the square of equal area
    const long whole = static_cast<long>(side);
    if (whole % 25 > 0)
        side = static_cast<double>(whole / 25 * 25);
    width = height = side;
    if (side > heightLimit) {
        width = 50.0;
        height = heightLimit;
    }
    bool growWidth = true;
    double loss = -1.0;
    // The callers refuse limits that are not positive; the cap keeps a bad one from looping.
    while ((loss > allowedLoss || loss < 0.0) && width <= kMaxDuctSize) {
        if (loss >= 0.0) {
            if (growWidth) {
                width += 25.0;
                growWidth = false;
            } else if (height + 25.0 <= heightLimit) {
                height += 25.0;
                growWidth = true;
            } else {
                width += 25.0;
            }
        }
        loss = GetUnitFrictionLoss(0.0, flow, GetEquivalentDiameter(width, height), 0.0);
    }
    return 1;
}
