// Drawing on from a route-mark piece whose new segment begins with a fitting: an elbow is set up
// with the callback that stretches the piece to it, the plain elbow blocks are only moved, and a
// plain route piece never takes this way.
#include "tarvo/pipe/engine/start_at_fitting.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

// Drives PipeComn_DragStartAtFitting, and the callback it can install, against a drag set holding
// one block reference and a rubber band line, with a route piece already in the drawing. The
// callback list and the PipeDrag() state are shared beyond one test, so the fixture sets them
// before each test and clears them afterwards. The first five tests check the return code, the
// elbow flag and which callback ends up in the list. The last starts at the second stage, filling
// in the state and the list by hand before calling the callback itself.
class StartAtFittingTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function, so without this wrapper the
        // lines below would run on a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        ResetPipeDragState();
        data.drag = &drag;
        // The end points used in these tests lie straight above (1000, 0) or further along X, at
        // 90 or 0 degrees, which are both multiples of 45.
        drag.SetSnapAngle(45.0, nullptr);
        // Starting with the segment drag lets a test tell an untouched list from one whose
        // callback was replaced.
        PipeDragCallbackList() = {&PipeComn_DragSegment};
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        PipeDragCallbackList().clear();
        // The builder was made from Db(), so it goes before the base fixture is torn down.
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // A route-mark piece from the origin to (1000, 0) with no route line of its own.
    host::ObjectId RouteMark()
    {
        // Built with Fitting rather than Pipe, which is what separates this piece from the one in
        // APlainRoutePieceNeverTakesThisWay.
        return builder->Fitting(L"RTM-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, nullptr,
                                {{L"S401", L"2500"}, {L"S120", L"50"}});
    }
    // The preview: a copy of the block of a fitting named name with the tag, then the rubber band
    // from (1000, 0) to end.
    host::BlockReference* Preview(const std::wstring& name, const std::wstring& tag,
                                  host::Point3d end)
    {
        // The model at (5000, 5000) only supplies a block. The previewed reference shares that
        // block but stands at (300, 300), so a move to the line start cannot be missed.
        const host::ObjectId model = builder->Fitting(name, {5000, 5000, 0},
                                                      {{5050, 5000, 0}, {5000, 5050, 0}}, L"01");
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(model))
            block = reference->BlockRecordId();
        auto* fitting = new host::BlockReference({300, 300, 0}, block);
        EXPECT_EQ(drag.Append(fitting, (tag + L" file 50 |0").c_str()), 1);
        EXPECT_EQ(drag.Append(new host::Line({1000, 0, 0}, end), L"RT band |0"), 1);
        return fitting;
    }
    static bool Same(const host::Point3d& a, const host::Point3d& b)
    {
        return a.DistanceTo(b) <= 1e-9;
    }
    // Relies on Preview appending the line last; the result is null when the last entry is not a
    // line.
    host::Line* Band() { return dynamic_cast<host::Line*>(drag.At(drag.Length() - 1)); }

    CDrag drag;
    dragdata data;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(StartAtFittingTest, AnEmptyPreviewIsRefused)
{
    host::ObjectIdList placed{RouteMark()};
    // Preset to a value that is neither 0 nor 1, so reading 0 afterwards proves that the call
    // wrote the flag even though it refused.
    int elbow = 7;
    EXPECT_EQ(PipeComn_DragStartAtFitting(&data, placed, palette.get(), {1000, 1000, 0}, {},
                                          &elbow),
              -1);
    EXPECT_EQ(elbow, 0);
}

TEST_F(StartAtFittingTest, APlainRoutePieceNeverTakesThisWay)
{
    host::ObjectIdList placed{builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500")};
    host::BlockReference* fitting = Preview(L"RBLX", L"L90", {1000, 1000, 0});
    int elbow = 7;
    // The result 0 is also what a handled fitting returns, so the flag, the position and the
    // callback list have to show that nothing was done.
    EXPECT_EQ(PipeComn_DragStartAtFitting(&data, placed, palette.get(), {1000, 1000, 0}, {},
                                          &elbow),
              0);
    EXPECT_EQ(elbow, 0);
    EXPECT_TRUE(Same(fitting->Position(), {300, 300, 0})) << "nothing is moved";
    ASSERT_EQ(PipeDragCallbackList().size(), 1u);
    EXPECT_EQ(PipeDragCallbackList().front(), &PipeComn_DragSegment);
}

TEST_F(StartAtFittingTest, APlainElbowBlockIsOnlyMovedToTheLineStart)
{
    for (const wchar_t* name : {L"RBL9", L"RBL4"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        // Drops the preview of the previous block name, so each pass has its own fitting and band.
        drag.RemoveAll(1);
        host::ObjectIdList placed{RouteMark()};
        host::BlockReference* fitting = Preview(name, L"L90", {1000, 1000, 0});
        int elbow = 7;
        // The point is (1000, 1200) while the preview band ends at (1000, 1000), so the band check
        // below shows that the line was really redrawn.
        ASSERT_EQ(PipeComn_DragStartAtFitting(&data, placed, palette.get(), {1000, 1200, 0}, {},
                                              &elbow),
                  0);
        EXPECT_EQ(elbow, 0);
        EXPECT_TRUE(Same(fitting->Position(), {1000, 0, 0}));
        EXPECT_TRUE(Same(Band()->End(), {1000, 1200, 0}));
        EXPECT_EQ(PipeDragCallbackList().front(), &PipeComn_DragSegment);
    }
}

TEST_F(StartAtFittingTest, AnotherElbowWaitsForTheNextPointToStretchThePieceToIt)
{
    host::ObjectIdList placed{RouteMark()};
    (void)Preview(L"RBLX", L"L90", {1000, 1000, 0});
    int elbow = 0;
    ASSERT_EQ(PipeComn_DragStartAtFitting(&data, placed, palette.get(), {1000, 1000, 0}, {},
                                          &elbow),
              0);
    EXPECT_EQ(elbow, 1);
    ASSERT_EQ(PipeDragCallbackList().size(), 1u);
    EXPECT_EQ(PipeDragCallbackList().front(), &PipeComn_StartFittingDragCallback);
    // The callback later takes the elbow position from this field; here it is still the far end of
    // the piece.
    EXPECT_TRUE(Same(PipeDrag().m_lastEndPoint, {1000, 0, 0}));
    // The new segment's start set runs from the line start to the point.
    ASSERT_NE(Band(), nullptr);
    EXPECT_TRUE(Same(Band()->Start(), {1000, 0, 0}));
    EXPECT_TRUE(Same(Band()->End(), {1000, 1000, 0}));
}

TEST_F(StartAtFittingTest, ASegmentAlongThePieceIsRefusedByTheAngleCheck)
{
    host::ObjectIdList placed{RouteMark()};
    // The piece runs along X and the new segment from (1000, 0) to (2000, 0) does too, so the turn
    // between them is 0 degrees and an elbow has nothing to turn.
    host::BlockReference* fitting = Preview(L"RBLX", L"L90", {2000, 0, 0});
    int elbow = 7;
    EXPECT_EQ(PipeComn_DragStartAtFitting(&data, placed, palette.get(), {2000, 0, 0}, {},
                                          &elbow),
              -1);
    EXPECT_EQ(elbow, 0);
    EXPECT_TRUE(Same(fitting->Position(), {300, 300, 0}));
}

TEST_F(StartAtFittingTest, TheNextPointStretchesTheRouteMarkPieceToTheElbow)
{
    host::ObjectIdList placed{RouteMark()};
    // 200 beyond the end of the piece at (1000, 0), so that a stretch shows up in the end points
    // read back.
    PipeDrag().m_lastEndPoint = host::Point3d(1200, 0, 0);
    PipeDragCallbackList() = {&PipeComn_StartFittingDragCallback};
    // A move changes nothing.
    (void)PipeComn_StartFittingDragCallback(&data, &placed, palette.get(), 0);
    EXPECT_EQ(PipeDragCallbackList().front(), &PipeComn_StartFittingDragCallback);
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(placed.back(), a, b, false), 0);
    EXPECT_TRUE(Same(b, {1000, 0, 0}));
    // The accepted point: the piece ends at the elbow and the segment drag takes over.
    (void)PipeComn_StartFittingDragCallback(&data, &placed, palette.get(), 1);
    // The callback replaces itself instead of adding to the list, so one accepted point stretches
    // the piece once.
    ASSERT_EQ(PipeDragCallbackList().size(), 1u);
    EXPECT_EQ(PipeDragCallbackList().front(), &PipeComn_DragSegment);
    ASSERT_EQ(RuleComn_rootPoint(placed.back(), a, b, false), 0);
    EXPECT_TRUE(Same(a, {0, 0, 0}));
    EXPECT_TRUE(Same(b, {1200, 0, 0})) << b.x << "," << b.y;
}

}  // namespace
}  // namespace tarvo::testing
