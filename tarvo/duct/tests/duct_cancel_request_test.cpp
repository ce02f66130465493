// The duct drawing command's cancel request: a request of 1 queues CANCELCMD once and clears
// itself; other values queue nothing; the process reset clears it.
#include "tarvo/duct/state/duct_cancel_request.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class DuctCancelRequestTest : public RouteDrawingTest {};

TEST_F(DuctCancelRequestTest, ARequestOfOneCancelsTheCommandOnce)
{
    EXPECT_EQ(duct::DuctCancelRequest(), 0);
    duct::DuctCancelRequest() = 1;
    EXPECT_TRUE(duct::TakeDuctCancelRequest());
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"CANCELCMD "});
    EXPECT_EQ(duct::DuctCancelRequest(), 0);

    EXPECT_FALSE(duct::TakeDuctCancelRequest()) << "taken already";
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(DuctCancelRequestTest, OtherValuesQueueNothingAndTheResetClearsThem)
{
    duct::DuctCancelRequest() = 2;
    EXPECT_FALSE(duct::TakeDuctCancelRequest());
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(duct::DuctCancelRequest(), 2);
    ResetProcessState();
    EXPECT_EQ(duct::DuctCancelRequest(), 0);
}

}  // namespace
}  // namespace tarvo::testing
