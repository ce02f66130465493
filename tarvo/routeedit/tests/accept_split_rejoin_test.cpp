// The re-join of a pipe piece split at a riser for the drag: the riser fitting split off is
// turned back about the split centre, the temporary elbow of the split and the piece left over
// are erased, and the piece runs again from the riser fitting to its far end; only the record
// the drag snapped to, and only one that moved whole, is joined.
#include "tarvo/routeedit/edit/accept_split_rejoin.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/db/group.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

class AcceptSplitRejoinTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // The moving pipe piece P from the split elbow T at the origin to elbow E at (1000, 0); the
    // riser fitting R was split off 300 up from T, with the piece L between T and R.
    struct Split {
        host::ObjectId t, r, l, p, e, group;
    };
    Split Build()
    {
        Split s;
        s.t = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}, 1);
        s.r = builder->PartAt(L"RBR-001", {0, 300, 0}, {{0, 300, 0}}, 1);
        s.l = builder->Piece(L"RT-001", {0, 0, 0}, {0, 300, 0}, 1);
        s.p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        s.e = builder->PartAt(L"RBL-001", {1050, 0, 0}, {{1000, 0, 0}, {1050, 50, 0}}, 1);
        s.group = builder->Group(L"*", {s.t, s.r, s.l, s.p, s.e});
        auto record = std::make_unique<routeedit::RouteEditPiece>();
        record->piece = s.p;
        record->type = 1;
        record->startRiserFlag = 1;
        record->startRiserPoint = {0, 0, 0};
        record->startRiserAngle = 90.0;  // from the elbow to the riser fitting
        record->startRiserTurn = 90.0;   // that minus the direction to the far end
        record->startRiserElbow = s.t;
        record->startRiserPiece = s.l;
        model.pieces.push_back(std::move(record));
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.splitFittingsFirst = {s.r};
        state.splitPieces = {s.l};
        state.splitGroup = s.group;
        state.snapSegmentIndex = 0;
        return s;
    }
    RouteEditModel model;
};

TEST_F(AcceptSplitRejoinTest, TheRiserFittingIsTurnedBackAndThePieceRunsToIt)
{
    const Split s = Build();
    host::ObjectIdList changed;
    ASSERT_EQ(routeedit::RejoinSplitPiece(model, 0, changed), 0);
    // R turned by 90 onto the ray at 180 degrees, 300 from the centre.
    EXPECT_TRUE(tarvo::InsertionPointOf(s.r).DistanceTo({-300, 0, 0}) < 1e-6);
    EXPECT_NEAR(GetBlockRotationDegrees(s.r), 90.0, 1e-6);
    EXPECT_TRUE(s.t.IsErased()) << "the temporary elbow goes";
    EXPECT_TRUE(s.l.IsErased()) << "and the piece the split left over";
    auto group = host::OpenForRead<host::Group>(s.group);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->Has(s.t));
    EXPECT_FALSE(group->Has(s.l));
    ASSERT_FALSE(s.p.IsErased());
    EXPECT_TRUE(group->Has(s.p));
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(s.p);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].DistanceTo({-300, 0, 0}) <= 0.1) << "from the riser fitting";
    EXPECT_TRUE(ends[1].DistanceTo({1000, 0, 0}) <= 0.1) << "to the far end at E";
    EXPECT_EQ(std::count(changed.begin(), changed.end(), s.r), 1);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), s.p), 1);
}

TEST_F(AcceptSplitRejoinTest, OnlyTheSnappedRecordThatMovedWholeIsJoined)
{
    struct Case {
        const char* name;
        int snapIndex;
        int type;
        int result;
    };
    const Case cases[] = {{"another record snapped", 1, 1, -1},
                          {"nothing snapped", -1, 1, -1},
                          {"a stretched piece", 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = RouteEditModel();
        routeedit::ResetRouteEditState();
        const Split s = Build();
        routeedit::RouteEditStateValue().snapSegmentIndex = c.snapIndex;
        model.pieces[0]->type = c.type;
        host::ObjectIdList changed;
        EXPECT_EQ(routeedit::RejoinSplitPiece(model, 0, changed), c.result);
        EXPECT_TRUE(changed.empty());
        EXPECT_TRUE(tarvo::InsertionPointOf(s.r).IsEqualTo({0, 300, 0}));
        EXPECT_FALSE(s.t.IsErased());
        EXPECT_FALSE(s.l.IsErased());
    }
}

TEST_F(AcceptSplitRejoinTest, WithTwoLeftOverPiecesTheOneNearerTheSplitGoes)
{
    const Split s = Build();
    const host::ObjectId far = builder->Piece(L"RT-001", {3000, 0, 0}, {3000, 300, 0}, 1);
    routeedit::RouteEditStateValue().splitPieces = {far, s.l};
    host::ObjectIdList changed;
    ASSERT_EQ(routeedit::RejoinSplitPiece(model, 0, changed), 0);
    EXPECT_TRUE(s.l.IsErased());
    EXPECT_FALSE(far.IsErased());
}

// The split list naming the moving piece itself: the piece just run again is not erased.
TEST_F(AcceptSplitRejoinTest, TheRejoinedPieceIsNeverErasedAsLeftOver)
{
    const Split s = Build();
    routeedit::RouteEditStateValue().splitPieces = {s.p};
    host::ObjectIdList changed;
    ASSERT_EQ(routeedit::RejoinSplitPiece(model, 0, changed), 0);
    EXPECT_FALSE(s.p.IsErased());
    EXPECT_EQ(tarvo::ConnectPointsOf(s.p).size(), 2u);
}

}  // namespace
}  // namespace tarvo::testing
