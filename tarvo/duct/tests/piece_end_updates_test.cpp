// The end marks of straight pieces toward their neighbours: which piece and neighbours the
// redraw is asked for, and which pairs of parts are left alone.
#include "tarvo/duct/fitting/piece_end_updates.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/standin/pending_calls.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class PieceEndUpdatesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
        elbow = builder->PartAt(L"RBL-001", {1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}}, 2);
        other = builder->Piece(L"RT-002", {-800, 0, 0}, {0, 0, 0}, 2);
        loose = builder->PartAt(L"RBL-002", {5000, 0, 0}, {{5000, 0, 0}}, 2);
        builder->Group(L"*", {piece, elbow, other});
        ClearPendingCalls();
    }

    host::ObjectId piece, elbow, other, loose;
};

TEST_F(PieceEndUpdatesTest, OneEndIsRedrawnOnlyBetweenAPieceAndAnotherPart)
{
    const struct {
        const char* what;
        host::ObjectId a, b;
        host::ObjectIdList redrawn;  // the piece and the neighbour
    } cases[] = {
        {"piece, then the fitting", piece, elbow, {piece, elbow}},
        {"fitting, then the piece", elbow, piece, {piece, elbow}},
        {"two pieces", piece, other, {}},
        {"two fittings", elbow, loose, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPendingCalls();
        DuctCore_UpdatePieceEndToPart(c.a, c.b);
        host::ObjectIdList redrawn = PendingCallIds(L"DuctCore_RedrawPieceEnd");
        const host::ObjectIdList neighbour = PendingCallIds(L"DuctCore_RedrawPieceEnd neighbour");
        redrawn.insert(redrawn.end(), neighbour.begin(), neighbour.end());
        EXPECT_EQ(redrawn, c.redrawn);
        EXPECT_EQ(PendingCallIds(L"DuctCore_MeasureJointAngle").size(),
                  c.redrawn.empty() ? 0u : 1u);
    }
}

TEST_F(PieceEndUpdatesTest, BothEndsFollowWhatTheRouteGroupConnectsThere)
{
    DuctCore_UpdatePieceEnds(piece);
    EXPECT_EQ(PendingCallIds(L"DuctCore_RedrawPieceEnds"), host::ObjectIdList{piece});
    EXPECT_EQ(PendingCallIds(L"DuctCore_RedrawPieceEnds neighbour"),
              (host::ObjectIdList{other, elbow}))
        << "the first connection point meets the other piece, the second the elbow";

    ClearPendingCalls();
    const host::ObjectId alone = builder->Piece(L"RT-003", {0, 900, 0}, {500, 900, 0}, 2);
    DuctCore_UpdatePieceEnds(alone);
    EXPECT_EQ(PendingCallIds(L"DuctCore_RedrawPieceEnds neighbour"),
              (host::ObjectIdList{host::ObjectId(), host::ObjectId()}))
        << "a piece outside any group is redrawn without neighbours";
    EXPECT_TRUE(PendingCallIds(L"DuctCore_MeasureJointAngle").empty());

    ClearPendingCalls();
    DuctCore_UpdatePieceEnds(elbow);
    EXPECT_TRUE(PendingCalls().empty()) << "no straight piece";
}

TEST(BranchSide, TheEngineSettingDecidesWhereTheArmsDoNotTell)
{
    const host::Point3d corner(0, 0, 0), along(100, 0, 0), across(0, 100, 0), back(-100, 0, 0);
    const struct {
        const char* what;
        int setting;
        host::Point3d p1, p2;
        int expected;
    } cases[] = {
        {"neither along: 0", 1, across, {0, -100, 0}, 0},
        {"the second along: the setting", 2, across, back, 2},
        {"the first along: the other side", 1, back, across, 2},
        {"the first along, no setting", 0, along, across, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctEngine().branchSideSetting = c.setting;
        EXPECT_EQ(DuctCore_ClassifyBranchSide(corner, c.p1, c.p2, along), c.expected);
    }
    duct::ResetDuctEngineState();
}

}  // namespace
}  // namespace tarvo::testing
