// Comparisons with a readable failure message for points, vectors and matrices in these tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace geomtest {

inline constexpr double kNear = 1e-9;

template <class T> std::string Show(const T& v)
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
    bool same = std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol;
    if constexpr (requires { actual.z; })
        same = same && std::abs(actual.z - expected.z) <= tol;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

inline ::testing::AssertionResult NearMatrix(const host::Matrix3d& actual,
                                             const host::Matrix3d& expected, double tol = kNear)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (std::abs(actual(row, col) - expected(row, col)) > tol)
                return ::testing::AssertionFailure()
                       << "entry (" << row << ", " << col << ") is " << actual(row, col)
                       << ", expected " << expected(row, col);
    return ::testing::AssertionSuccess();
}

}  // namespace geomtest
