// KX_EDIT_STRETCH previews on copies: whether the drag is accepted or cancelled, every object of
// the route keeps its place and is shown again afterwards.
#include "tarvo/app/route_stretch.h"

#include "route_drawing_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <vector>

namespace tarvo::testing {
namespace {

struct PartState {
    host::Point3d position;
    double rotation = 0;
    bool visible = false;
};

class RouteStretchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        route = kxcomn_test::BuildSampleRoute(*builder);
        parts = {route.pump, route.pipe1, route.elbow, route.pipe2, route.tee, route.pipe3};
    }

    std::vector<PartState> States() const
    {
        std::vector<PartState> states;
        for (const host::ObjectId id : parts) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            EXPECT_TRUE(reference);
            if (reference)
                states.push_back({reference->Position(), reference->RotationRad(),
                                  reference->IsVisible()});
        }
        return states;
    }

    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }

    kxcomn_test::SampleRoute route;
    host::ObjectIdList parts;
};

TEST_F(RouteStretchTest, ThePreviewLeavesTheRouteWhereItWasAndShowsItAgain)
{
    struct Case {
        const char* name;
        std::vector<host::InputEvent> input;
    };
    const Case cases[] = {
        {"accepted after moving sideways",
         {host::CursorMove{{150, 40, 0}}, host::CursorMove{{160, 45, 0}},
          host::PickAtPoint{{160, 45, 0}}}},
        {"cancelled after moving", {host::CursorMove{{150, 40, 0}}, host::EscapeKey{}}},
        {"cancelled at once", {host::EscapeKey{}}},
    };
    const std::vector<PartState> before = States();
    ASSERT_EQ(before.size(), parts.size());
    for (const PartState& state : before)
        ASSERT_TRUE(state.visible);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetPickFirst({route.pipe2});
        for (const host::InputEvent& e : c.input)
            Push(e);
        EditStretch();
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        const std::vector<PartState> after = States();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(after[i].position.x, before[i].position.x);
            EXPECT_DOUBLE_EQ(after[i].position.y, before[i].position.y);
            EXPECT_DOUBLE_EQ(after[i].position.z, before[i].position.z);
            EXPECT_DOUBLE_EQ(after[i].rotation, before[i].rotation);
            EXPECT_TRUE(after[i].visible);
        }
    }
}

TEST_F(RouteStretchTest, AnObjectThatIsNoRoutePieceEndsTheCommandWithoutADrag)
{
    doc->SetPickFirst({route.elbow});
    Push(host::EscapeKey{});
    EditStretch();
    // The Esc meant for a drag is still waiting: no drag ran.
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty());
    host::InputQueue::Get().Clear();
    for (const PartState& state : States())
        EXPECT_TRUE(state.visible);
}

TEST(RouteStretchSnap, TheDragSnapsSquareToThePieceBetween180And359)
{
    const std::pair<int, int> cases[] = {{0, 270}, {270, 180}, {90, 180}, {180, 270},
                                         {45, 315}, {300, 210}};
    for (const auto& [piece, snap] : cases)
        EXPECT_EQ(StretchSnapAngle(piece), snap) << piece;
}

}  // namespace
}  // namespace tarvo::testing
