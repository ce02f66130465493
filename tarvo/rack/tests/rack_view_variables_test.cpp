// A view or viewport record set up from the current view's system variables.
#include "tarvo/rack/rack_view_variables.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/database.h"
#include "host/db/view_records.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace tarvo::rack {
namespace {

// Gives each test a document of its own with a default database, because the code under test reads
// the current view and not a parameter. A test first shapes that view with SetCurrentViewFlags,
// then has a record filled from it.
class RackViewVariablesTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // document.
        ASSERT_NE(host::DocumentManager::Get().Adopt(host::Database::CreateDefault()), nullptr);
    }
    // The current view with the given clipping and projection flags, looking along direction.
    static void SetCurrentViewFlags(bool perspective, bool front, bool back, bool frontAtEye)
    {
        // Starts from the current view, so whatever is not assigned below keeps its value.
        host::ViewParams view = host::CurrentView();
        view.perspective = perspective;
        view.frontClipOn = front;
        view.backClipOn = back;
        view.frontClipAtEye = frontAtEye;
        view.frontClipDist = 12.5;
        view.backClipDist = -40;
        view.lensLengthMm = 35;
        view.height = 900;
        view.width = 1600;
        view.twistRad = std::numbers::pi / 6;
        // Tilted so that y and z are equal and opposite, which the tests can check without knowing
        // the length of the stored direction.
        view.direction = host::Vector3d(0, -1, 1);
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    }
};

TEST_F(RackViewVariablesTest, ViewRecordTakesTheFlagsDistancesSizeAndTwist)
{
    // The modes add up from bits: 1 for perspective, 2 for front clipping, 4 for back clipping and
    // 16 for a front plane away from the eye. The last row is 2 + 16 = 18.
    struct Case {
        const char* name;
        bool perspective, front, back, frontAtEye;
        int viewMode;
    } cases[] = {
        {"parallel, no clipping", false, false, false, true, 0},
        {"perspective", true, false, false, true, 1},
        {"front clipping at the eye", false, true, false, true, 2},
        {"back clipping", false, false, true, true, 4},
        {"front plane away from the eye", false, true, false, false, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(SetCurrentViewFlags(c.perspective, c.front, c.back, c.frontAtEye));
        host::ViewRecord record(L"RACK");
        host::ViewRecordParams start;
        // A target other than the origin, so that the last check can tell an untouched target from
        // a reset one.
        start.target = {1, 2, 3};
        ASSERT_EQ(record.SetView(start), host::Status::Ok);
        SetViewFromSystemVariables(record);
        const host::ViewRecordParams& view = record.View();
        EXPECT_EQ(view.viewMode, c.viewMode);
        EXPECT_DOUBLE_EQ(view.frontClip, 12.5);
        EXPECT_DOUBLE_EQ(view.backClip, -40.0);
        EXPECT_DOUBLE_EQ(view.lensLengthMm, 35.0);
        EXPECT_DOUBLE_EQ(view.height, 900.0);
        // The width is not taken over: the current view is 1600 wide and the record gets 1, while
        // the height arrives as 900.
        EXPECT_DOUBLE_EQ(view.width, 1.0);
        EXPECT_NEAR(view.twistRad, std::numbers::pi / 6, 1e-12);
        EXPECT_NEAR(view.direction.x, 0.0, 1e-12);
        EXPECT_LT(view.direction.y, 0.0);
        EXPECT_NEAR(view.direction.y, -view.direction.z, 1e-12);
        EXPECT_EQ(view.target.z, 3.0) << "the target is left alone";
    }
}

// VIEWDIR is read as a direction of the user coordinate system; the record keeps it in world
// terms.
TEST_F(RackViewVariablesTest, ViewportDirectionIsTurnedIntoWorldCoordinates)
{
    ASSERT_NO_FATAL_FAILURE(SetCurrentViewFlags(false, false, false, true));
    // A user coordinate system turned a quarter about Z: its X along world Y.
    const host::Matrix3d turned =
        host::Matrix3d::Rotation(std::numbers::pi / 2, host::Vector3d(0, 0, 1));
    ASSERT_EQ(host::SetCurrentUcs(turned), host::Status::Ok);
    // Read after the coordinate system is set, since the value is expressed in the system current
    // at that moment. The quarter turn takes a user direction (x, y) to (-y, x) in world terms,
    // which the checks below spell out.
    const host::Point3d user = host::GetVarPoint(L"VIEWDIR");
    host::ViewportRecord record;
    SetViewFromSystemVariables(record);
    const host::Vector3d& world = record.View().direction;
    EXPECT_NEAR(world.x, -user.y, 1e-9);
    EXPECT_NEAR(world.y, user.x, 1e-9);
    EXPECT_NEAR(world.z, user.z, 1e-9);
    // A direction along Z would pass the three checks above even if it were never turned; this one
    // rules that out.
    EXPECT_GT(std::hypot(user.x, user.y), 0.5) << "a direction the turn changes";
}

}  // namespace
}  // namespace tarvo::rack
