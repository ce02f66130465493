// A route-edit command run on the test drawing: plan routes without 3D, no input queued and an
// empty transcript at the start, no input left over at the end.
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <string>

namespace tarvo::testing {

class RouteEditCommandTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "ROUTE3D=OFF\n");
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        RouteDrawingTest::TearDown();
    }
    // What the command printed.
    static std::wstring Printed() { return host::Transcript::Get().Text(); }
};

}  // namespace tarvo::testing
