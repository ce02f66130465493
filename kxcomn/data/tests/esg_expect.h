// Readable comparisons of kernel records and host points for the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "kxcomn/data/esg_geometry.h"

namespace esgtest {

inline constexpr double kNear = 1e-9;

template <class T>
std::string Show(const T& v)
{
    std::ostringstream out;
    out.precision(17);
    out << '(' << v.x << ", " << v.y;
    if constexpr (requires { v.z; })
        out << ", " << v.z;
    out << ')';
    return out.str();
}

// Every coordinate within tol of the expected one.
template <class T>
::testing::AssertionResult Near(const T& actual, const T& expected, double tol = kNear)
{
    bool same = std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol;
    if constexpr (requires { actual.z; })
        same = same && std::fabs(actual.z - expected.z) <= tol;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

inline ::testing::AssertionResult NearLine(const Line& actual, const Line& expected,
                                           double tol = kNear)
{
    if (Near(actual.start, expected.start, tol) && Near(actual.end, expected.end, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual.start) << "-" << Show(actual.end)
                                         << " is not " << Show(expected.start) << "-"
                                         << Show(expected.end);
}

// Distance from p to the infinite line through a and b.
inline double DistanceToLine(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
}

inline double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace esgtest
