// The run's scope gives back what it changed whichever way the run ends.
#include "tarvo/addin/autoroute/autoroute_run_scope.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/undo_history.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvo::testing {
namespace {

using tarvo::addin::autoroute::RunScope;

// Runs the scope in three cases with OSMODE set to 37 beforehand and compares the state inside and
// after the block. While the scope lives, OSMODE reads 0 and the undo group is one deeper;
// afterwards both must be back. The third case throws inside the block, so there the restoring has
// to happen while the exception unwinds the scope.
class AutoRouteRunScopeTest : public RouteDrawingTest {};

TEST_F(AutoRouteRunScopeTest, OsmodeAndTheUndoGroupComeBackOnEveryPath)
{
    struct Case {
        const char* name;
        bool direct;
        bool throws;
    };
    const Case cases[] = {{"drag mode", false, false}, {"direct mode", true, false},
                          {"a connection that fails by exception", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host::Succeeded(host::SetVarInt(L"OSMODE", 37)));
        // Measured before the scope opens, so the test holds for whatever depth the fixture has
        // already left.
        const int depth = host::UndoGroupDepth(Db());
        try {
            RunScope scope(c.direct);
            EXPECT_EQ(host::GetVarInt(L"OSMODE"), 0);
            EXPECT_EQ(host::UndoGroupDepth(Db()), depth + 1);
            if (c.throws)
                throw std::runtime_error("connection failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
        EXPECT_EQ(host::UndoGroupDepth(Db()), depth);
    }
}

}  // namespace
}  // namespace tarvo::testing
