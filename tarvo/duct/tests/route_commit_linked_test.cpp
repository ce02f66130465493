// The duct route commit in a plan with a linked section: a tee placed where an elbow was
// committed erases the elbow and its counterpart in the section.
#include "linked_documents_fixture.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

class RouteCommitLinkedTest : public LinkedDocumentsTest {
protected:
    // The commit state is reached through DuctEngine() and outlives a single test, so it is
    // cleared before the body as well as after it. The assertion stops here when the base fixture
    // could not set up its documents.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LinkedDocumentsTest::SetUp());
        duct::ResetRouteCommitState();
        drag = std::make_unique<CDrag>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the drag and the ids in the commit state go first, and the base
        // fixture is torn down last.
        drag.reset();
        duct::ResetRouteCommitState();
        LinkedDocumentsTest::TearDown();
    }
    std::unique_ptr<CDrag> drag;
};

TEST_F(RouteCommitLinkedTest, ATeeInPlaceOfAnElbowErasesItsSectionCounterpartToo)
{
    host::ObjectId piece1, elbow, piece2, tee, sectionElbow, sectionPiece, sectionElsewhere;
    {
        // Lives only inside this block, so the locks and the reference opened below are gone
        // before the commit runs in the plan.
        const BuildLocks locks(*this);
        piece1 = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        elbow = duct->Fitting(L"RBL-E01", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}},
                              {L"角エルボ"}, 400, 300, 2500);
        piece2 = duct->DuctPiece(L"RT-P02", {2200, 200, 0}, {2200, 2000, 0}, 400, 300, 2500);
        duct->Group(L"RTGR00001", {piece1, elbow, piece2});
        sectionElbow =
            sectionDuct->Fitting(L"RBL-S01", {2200, 2500, 0}, {{2000, 2500, 0}, {2400, 2500, 0}},
                                 {L"角エルボ"}, 400, 300, 2500);
        // Ends at (2000, 2500), the first port of the section elbow, and is therefore joined to
        // it. The next piece starts at x = 6000 in the same group and touches neither, which shows
        // that erasing follows the joint and not the group.
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        sectionElsewhere =
            sectionDuct->DuctPiece(L"RT-S02", {6000, 2500, 0}, {7000, 2500, 0}, 400, 300, 2500);
        sectionDuct->Group(L"RTGR00001", {sectionElbow, sectionPiece, sectionElsewhere});
        // Gives the plan elbow its link into the section, which is what makes sectionElbow its
        // counterpart.
        PointTo(elbow, sectionElbow);
        // Shares the elbow's position and both of its ports, and adds a third port at (2400, 0).
        const host::ObjectId placed =
            duct->Fitting(L"RBT-NEW", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}, {2400, 0, 0}},
                          {L"角T管"}, 400, 300, 2500);
        auto reference = host::OpenForWrite<host::BlockReference>(placed);
        ASSERT_TRUE(reference);
        // The drag gets a clone and the placed reference is erased, so the tee exists only as a
        // dragged entity when the commit starts. release() gives up ownership of the clone, which
        // the drag has to take over.
        ASSERT_EQ(drag->Append(static_cast<host::Entity*>(reference->Clone().release()), L"RB ", 1),
                  1);
        ASSERT_EQ(reference->Erase(), host::Status::Ok);
    }
    // The elbow stands last in the route, and the tee has to end up in that place. piece2 is in
    // the group but is not passed.
    host::ObjectIdList route{piece1, elbow};
    RunIn(*plan, [&] {
        EXPECT_EQ(DuctCore_CommitRoute(&drag->Data(), route, &Palette(), 1, nullptr, 1, 1), 0);
    });
    EXPECT_TRUE(elbow.IsErased());
    // A failed open for reading is taken as proof that the entity is erased.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(sectionElbow)) << "the counterpart goes";
    EXPECT_FALSE(host::OpenForRead<host::Entity>(sectionPiece)) << "with the piece joined to it";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(sectionElsewhere));
    ASSERT_FALSE(route.empty());
    tee = route.back();
    EXPECT_EQ(duct::PartNameOf(tee), L"RBT-NEW");
    EXPECT_EQ(std::find(route.begin(), route.end(), elbow), route.end());
    // An empty drag shows that the dragged tee has been handed over to the drawing.
    EXPECT_EQ(drag->Length(), 0);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(RouteCommitLinkedTest, ThePlaneLinkListsTakeOnlyMarksThatHaveAPlane)
{
    host::ObjectId planPiece, linked, unlinked;
    {
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RTM-PL", {0, 9000, 0}, {2000, 9000, 0}, 400, 300, 2500);
        linked = sectionDuct->DuctPiece(L"RTM-SL", {0, 9500, 0}, {2000, 9500, 0}, 400, 300,
                                        2500);
        unlinked = sectionDuct->DuctPiece(L"RTM-SU", {0, 9800, 0}, {2000, 9800, 0}, 400, 300,
                                          2500);
        PointTo(linked, planPiece);
    }
    duct::RouteCommitState& state = duct::DuctEngine().routeCommit;
    // A stale entry, put in on purpose: the fill has to replace the list, since appending would
    // leave unlinked ahead of linked.
    state.planeLinkParts = {unlinked};
    // The result is the number of marks taken. The two lists stay parallel, so planeLinkPlanes[0]
    // is the plane of planeLinkParts[0].
    RunIn(*section, [&] { EXPECT_EQ(duct::FillPlaneLinkLists({unlinked, linked}), 1); });
    EXPECT_EQ(state.planeLinkParts, host::ObjectIdList{linked});
    EXPECT_EQ(state.planeLinkPlanes, host::ObjectIdList{planPiece});
    // Empty input returns 0 and still clears both lists, so pairs from an earlier fill do not
    // survive.
    RunIn(*section, [&] { EXPECT_EQ(duct::FillPlaneLinkLists({}), 0); });
    EXPECT_TRUE(state.planeLinkParts.empty());
    EXPECT_TRUE(state.planeLinkPlanes.empty());
}

}  // namespace
}  // namespace tarvo::testing
