// Pipe pieces placed turned (a standing piece whose block runs along its own x) moved by the
// route edit and accepted: a pump dragged along x takes its standing pipe across with it, the
// piece rebuilt standing between the pump's connection point and the elbow, which slid along its
// other leg; a piece handed to the edit with the point it is to run through (as the equal
// spacing hands its pieces) stands through that point, however far off its axis the point lies;
// a unit dragged off its pipe's line takes the pipe's end along while its free end stays.
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr double kMeet = 0.1;

::testing::AssertionResult At(const Point3d& actual, const Point3d& expected)
{
    if (actual.DistanceTo(expected) <= kMeet)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y
                                         << ") is not (" << expected.x << ", " << expected.y
                                         << ")";
}

class AcceptPipePieceTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // The pump at the origin with its connection point at (0, -200); the pipe stands from the
    // elbow's end (0, -1000) up to it, placed turned by 90 degrees; the elbow turns it onto a
    // pipe along x from (50, -1050) to (1000, -1050). All in one route group.
    struct Run {
        host::ObjectId pump, standing, elbow, lying, group;
    };
    Run Build()
    {
        Run r;
        r.pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{0, -200, 0}}, 0);
        r.standing = builder->Piece(L"RT-001", {0, -1000, 0}, {0, -200, 0}, 1);
        r.elbow = builder->PartAt(L"RBL-001", {0, -1050, 0}, {{0, -1000, 0}, {50, -1050, 0}}, 1);
        r.lying = builder->Piece(L"RT-001", {50, -1050, 0}, {1000, -1050, 0}, 1);
        r.group = builder->Group(L"*", {r.pump, r.standing, r.elbow, r.lying});
        return r;
    }
    // The edit as the user runs it: one cursor move, then the point typed; Esc should the drag
    // wait for more. True when the typed point ended it.
    bool RunEdit(int mode, const Run& r, host::ObjectId part, int kind, const Point3d& to)
    {
        host::InputQueue::Get().Push(host::CursorMove{to});
        host::InputQueue::Get().Push(
            host::TypedText{std::to_wstring(to.x) + L"," + std::to_wstring(to.y)});
        bool waited = false;
        host::SetDragWaitHook([&] {
            if (!waited && host::InputQueue::Get().Size() == 0) {
                waited = true;
                host::InputQueue::Get().Push(host::EscapeKey{});
            }
        });
        EXPECT_EQ(routeedit::RouteEdit_DragEdit(mode, r.group, part, kind), 0);
        host::SetDragWaitHook({});
        return !waited;
    }
    static std::vector<Point3d> Joints(host::ObjectId id) { return tarvo::ConnectPointsOf(id); }
    // Whether some connection point of a meets one of b.
    static bool Meets(host::ObjectId a, host::ObjectId b)
    {
        for (const Point3d& p : Joints(a))
            for (const Point3d& q : Joints(b))
                if (p.DistanceTo(q) <= kMeet)
                    return true;
        return false;
    }
};

TEST_F(AcceptPipePieceTest, APumpDraggedAlongXTakesItsStandingPipeAcrossStanding)
{
    UseSettingsText("");
    const Run r = Build();
    const host::Handle handle = r.standing.GetHandle();
    const auto link = hostutil::XDataStrings(r.standing, L"KX_LINK");
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.pickedParts = {r.pump};
    state.pickedRouteKind = 0;
    state.basePoint = state.startPoint = {0, 0, 0};

    ASSERT_TRUE(RunEdit(0, r, r.pump, 0, {300, 0, 0}));

    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.pump), {300, 0, 0}));
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.elbow), {300, -1050, 0}))
        << "the elbow slid along its other leg";
    const std::vector<Point3d> standing = Joints(r.standing);
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_TRUE(At(standing[0], {300, -1000, 0}));
    EXPECT_TRUE(At(standing[1], {300, -200, 0})) << "the pipe stands, not laid along x";
    const std::vector<Point3d> lying = Joints(r.lying);
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_TRUE(At(lying[0], {350, -1050, 0}));
    EXPECT_TRUE(At(lying[1], {1000, -1050, 0})) << "its far end stays";
    EXPECT_TRUE(Meets(r.standing, r.pump));
    EXPECT_TRUE(Meets(r.standing, r.elbow));
    EXPECT_TRUE(Meets(r.lying, r.elbow));
    EXPECT_EQ(r.standing.GetHandle(), handle) << "the piece keeps its handle";
    EXPECT_EQ(hostutil::XDataStrings(r.standing, L"KX_LINK"), link) << "and its records";
    auto group = host::OpenForRead<host::Group>(r.group);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->Has(r.standing)) << "and its route group";
}

TEST_F(AcceptPipePieceTest, APieceHandedWithAPointOffItsAxisStandsThroughThatPoint)
{
    UseSettingsText("");
    // The standing pipe alone below the pump's face, as the equal spacing moves it: the pick is
    // the point it is to run through, 150 to its right, at the face.
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, -1000, 0}, {0, -200, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece});
    const Run r{{}, piece, {}, {}, group};
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.pickedParts = {piece};
    state.pickedRouteKind = 1;
    state.basePoint = state.startPoint = {150, -200, 0};

    ASSERT_TRUE(RunEdit(1, r, piece, 1, {150, -200, 0}));

    const std::vector<Point3d> ends = Joints(piece);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(At(ends[0], {150, -1000, 0}));
    EXPECT_TRUE(At(ends[1], {150, -200, 0}));
}

// A unit whose one pipe runs off to a free end, handed to the edit at its placed position and
// dragged off the route's line (as the drawing-scale change re-joins a rescaled unit): the pipe's
// end follows the unit's connection point and its free end stays. Handed a point at the pipe's
// free end instead, that end follows the cursor and the unit stays.
TEST_F(AcceptPipePieceTest, AUnitDraggedOffItsLineTakesItsPipeEndAndTheFreeEndStays)
{
    UseSettingsText("");
    struct Case {
        const char* what;
        Point3d pick, cursor, unitAt, near, far;
    };
    const Case cases[] = {
        {"picked at the unit", {600, 150, 0}, {300, 0, 0}, {300, 0, 0}, {780, 120, 0},
         {2500, 270, 0}},
        {"picked at the free end", {2500, 270, 0}, {2500, 200, 0}, {600, 150, 0},
         {1080, 270, 0}, {2500, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routeedit::ResetRouteEditState();
        // The unit at (600, 150) with connection points (600, 270) and (1080, 270); the pipe from
        // the second to (2500, 270).
        const host::ObjectId unit =
            builder->PartAt(L"KK-FCU", {600, 150, 0}, {{600, 270, 0}, {1080, 270, 0}}, 0);
        const host::ObjectId pipe = builder->Piece(L"RT-001", {1080, 270, 0}, {2500, 270, 0}, 1);
        const host::ObjectId group = builder->Group(L"*", {unit, pipe});
        const Run r{unit, pipe, {}, {}, group};
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.pickedParts = {unit};
        state.pickedRouteKind = 0;
        state.basePoint = state.startPoint = c.pick;

        ASSERT_TRUE(RunEdit(0, r, unit, 0, c.cursor));

        EXPECT_TRUE(At(tarvo::InsertionPointOf(unit), c.unitAt));
        const std::vector<Point3d> ends = Joints(pipe);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(At(ends[0], c.near));
        EXPECT_TRUE(At(ends[1], c.far));
        EXPECT_TRUE(Meets(pipe, unit));
        for (const host::ObjectId id : {unit, pipe}) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            ASSERT_TRUE(entity);
            EXPECT_EQ(entity->Erase(), host::Status::Ok);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
