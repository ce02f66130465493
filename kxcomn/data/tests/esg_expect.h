// Readable comparisons of kernel records and host points for the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "kxcomn/data/esg_geometry.h"
#include "tools/testing/near_expect.h"

namespace esgtest {

using kxcomn::esg::Line;
using kxcomn::esg::Point;
using kxtest::kNear;
using kxtest::Near;
using kxtest::Show;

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
