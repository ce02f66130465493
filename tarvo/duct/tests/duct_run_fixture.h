// A plug-in test with one open drawing holding the duct route builder's sample run.
#pragma once

#include "duct_route_builder.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvo::testing {

// Whether two points are the same within tolerance, saying both when they are not.
inline ::testing::AssertionResult SamePoint(const host::Point3d& actual,
                                            const host::Point3d& expected, double tolerance = 1e-9)
{
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

class DuctRunTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        run = tarvo_test::BuildSampleDuctRun(*duct);
    }
    void TearDown() override
    {
        duct.reset();
        RouteDrawingTest::TearDown();
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
    tarvo_test::SampleDuctRun run;
};

}  // namespace tarvo::testing
