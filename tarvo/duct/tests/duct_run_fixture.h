// A plug-in test with one open drawing holding the duct route builder's sample run.
#pragma once

#include "duct_route_builder.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <memory>

namespace tarvo::testing {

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
