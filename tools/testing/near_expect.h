// Coordinate-wise comparison with a readable failure message, for any test's points and vectors
// (anything with x and y, and z when it has one).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace kxtest {

inline constexpr double kNear = 1e-9;

// "(x, y)" or "(x, y, z)" with every digit a double carries.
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

}  // namespace kxtest
