#include "tarvo/wiring/wiring_support.h"

#include <cmath>
#include <numbers>

namespace tarvo::wiring {
namespace {

constexpr double kRowTolerance = 0.5;

int CompareRowWithin(double a, double b)
{
    if (std::abs(a - b) <= kRowTolerance)
        return 0;
    return a > b ? 1 : -1;
}

int CompareRowExact(double a, double b)
{
    return a > b ? 1 : a < b ? -1 : 0;
}

}  // namespace

double WiringRadToDeg(double radians)
{
    const double degrees = radians / std::numbers::pi * 180.0;
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double WiringDegToRad(double degrees)
{
    return (degrees >= 360.0 ? degrees - 360.0 : degrees) * std::numbers::pi / 180.0;
}

int CompareRowPoints(const RowPoint& left, const RowPoint& right)
{
    const double leftFirst = left.secondFirst ? left.y : left.x;
    const double rightFirst = left.secondFirst ? right.y : right.x;
    if (const int order = CompareRowWithin(leftFirst, rightFirst); order != 0)
        return order;
    const double leftOther = left.secondFirst ? left.x : left.y;
    const double rightOther = left.secondFirst ? right.x : right.y;
    return CompareRowExact(leftOther, rightOther);
}

int FindDoubleFrom(const std::vector<double>& values, double value, int start)
{
    if (start < 0 || start >= static_cast<int>(values.size()))
        return -1;
    for (int i = start; i < static_cast<int>(values.size()); ++i)
        if (values[static_cast<std::size_t>(i)] == value)
            return i;
    return -1;
}

int FindStringIndex(const host::StringList& list, const std::wstring& text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return -1;
}

host::Point3d WiringMidPoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

}  // namespace tarvo::wiring
