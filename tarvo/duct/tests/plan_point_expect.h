// The point comparison the plan symbol point tests share.
#pragma once

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {

// actual is expected to 1e-6 in x and y, and exactly in z up to rounding.
inline void ExpectNearPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

}  // namespace tarvo::testing
