// Comparisons with a readable failure message for points, vectors and matrices in these tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "tools/testing/near_expect.h"

namespace geomtest {

using kxtest::kNear;
using kxtest::Near;
using kxtest::Show;

// Gives an AssertionResult rather than a bool, so EXPECT_TRUE prints which entry differs. The
// limit is absolute for rotation and translation entries alike, and a difference equal to tol
// passes.
inline ::testing::AssertionResult NearMatrix(const host::Matrix3d& actual,
                                             const host::Matrix3d& expected, double tol = kNear)
{
    // The scan goes row by row and stops at the first mismatch, so later entries may differ too.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (std::abs(actual(row, col) - expected(row, col)) > tol)
                return ::testing::AssertionFailure()
                       << "entry (" << row << ", " << col << ") is " << actual(row, col)
                       << ", expected " << expected(row, col);
    return ::testing::AssertionSuccess();
}

}  // namespace geomtest
