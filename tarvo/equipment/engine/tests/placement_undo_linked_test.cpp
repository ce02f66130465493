// The undo of a part placed in a plan whose twin stands in the linked section drawing: both are
// taken back and both runs joined, the joined pieces linked with each other; the plan is current
// again afterwards with its drawing the working one, and the section drawing is not left locked.
#include "tarvo/equipment/engine/placement_undo.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"

#include "host/db/database.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Each test builds the same run in the plan and in section A, links the twins, hands only the
// plan's parts to UndoLastPlacement and then checks both drawings by the ids kept from the build.
class LinkedUndoTest : public LinkedDrawingsTest {
protected:
    struct Run {
        host::ObjectId first, valve, second;
    };
    // Lays 0 to 2000 along x as pipe, valve, pipe, meeting at x = 1000 and x = 1100, and puts the
    // three in one group. Joining the pipes must therefore close a gap of 100 and give one piece
    // from 0 to 2000.
    static Run ValveBetween(kxcomn_test::RouteDrawingBuilder& parts)
    {
        Run run;
        run.first = parts.Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, kPipeKind,
                                {{L"S401", L"1000"}, {L"S120", L"50"}});
        run.second = parts.Piece(L"RT-P02", {1100, 0, 0}, {2000, 0, 0}, kPipeKind,
                                 {{L"S401", L"1000"}, {L"S120", L"50"}});
        run.valve = parts.PartAt(L"RBV-V01", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}},
                                 kPipeKind, {{L"S401", L"1000"}});
        (void)parts.Group(L"*", {run.first, run.valve, run.second});
        return run;
    }
};

TEST_F(LinkedUndoTest, ThePlanPartAndItsSectionTwinGoAndBothRunsAreJoinedAndLinked)
{
    Run planRun, sectionRun;
    {
        // The locks live only to the end of this block, so the undo starts without them and the
        // lock mode checked at the end is not one the test still holds.
        const EditLocks locks(*this);
        planRun = ValveBetween(*planParts);
        sectionRun = ValveBetween(*partsA);
        // Only the valves are linked here. The pipes have no link of their own, so the links
        // checked between the joined pieces can come only from the undo.
        ASSERT_EQ(KxceComn_SetPlane(sectionRun.valve, planRun.valve, nullptr, kPlaneLinkApp), 0);
    }
    host::ObjectIdList placed{planRun.valve};

    equipment::UndoLastPlacement(placed);

    // The list is passed in and emptied by the undo, so the ids needed for the checks are taken
    // from the two runs instead.
    EXPECT_TRUE(placed.empty());
    for (const host::ObjectId id : {planRun.valve, planRun.second, sectionRun.valve,
                                    sectionRun.second})
        EXPECT_TRUE(IsErased(id));
    // In both drawings the first pipe must survive and take over the far end of the second: from 0
    // to 1000 it grows to 0 to 2000.
    for (const host::ObjectId joined : {planRun.first, sectionRun.first}) {
        ASSERT_FALSE(IsErased(joined));
        EXPECT_TRUE(EndsAt(joined, {0, 0, 0}) && EndsAt(joined, {2000, 0, 0}));
    }
    // The link is checked from both sides, since each piece holds the handle of its twin.
    EXPECT_EQ(PlaneHandleOf(planRun.first), KxceComn_GetHandleStringById(sectionRun.first));
    EXPECT_EQ(PlaneHandleOf(sectionRun.first), KxceComn_GetHandleStringById(planRun.first));
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
    EXPECT_EQ(sectionA->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(LinkedUndoTest, ATwinThatIsGoneLeavesOnlyThePlanToBeTakenBack)
{
    Run planRun, sectionRun;
    {
        const EditLocks locks(*this);
        planRun = ValveBetween(*planParts);
        sectionRun = ValveBetween(*partsA);
        ASSERT_EQ(KxceComn_SetPlane(sectionRun.valve, planRun.valve, nullptr, kPlaneLinkApp), 0);
        // Erased only after the linking, so the plan valve was linked to a part that no longer
        // exists when the undo runs.
        if (auto twin = host::OpenForWrite<host::Entity>(sectionRun.valve))
            (void)twin->Erase();
    }
    host::ObjectIdList placed{planRun.valve};

    equipment::UndoLastPlacement(placed);

    EXPECT_TRUE(IsErased(planRun.valve));
    // Before the undo this pipe ended at 1000, so an end at 2000 shows that it was joined with the
    // second one.
    EXPECT_TRUE(EndsAt(planRun.first, {2000, 0, 0}));
    EXPECT_FALSE(IsErased(sectionRun.second)) << "the section run is left as it was";
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
    EXPECT_EQ(sectionA->CurrentLock(), host::LockMode::NotLocked);
}

// A set of three fittings between two pipes, in one drawing.
struct TripleRun {
    host::ObjectId before, oldest, second, last, after;
};
// Along x the order is before 0 to 1000, second to 1100, oldest to 1200, last to 1300, after to
// 2000. The oldest fitting stands in the middle and touches no pipe, so taking it out alone leaves
// no two pipes facing each other.
TripleRun TripleBetween(kxcomn_test::RouteDrawingBuilder& parts)
{
    TripleRun run;
    const std::vector<std::pair<std::wstring, std::wstring>> pipe{{L"S401", L"1000"},
                                                                  {L"S120", L"50"}};
    run.before = parts.Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, kPipeKind, pipe);
    run.after = parts.Piece(L"RT-P02", {1300, 0, 0}, {2000, 0, 0}, kPipeKind, pipe);
    run.oldest = parts.PartAt(L"RBR-R01", {1150, 0, 0}, {{1100, 0, 0}, {1200, 0, 0}}, kPipeKind,
                              {{L"S401", L"1000"}});
    run.second = parts.PartAt(L"RBR-R02", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, kPipeKind,
                              {{L"S401", L"1000"}});
    run.last = parts.PartAt(L"RBR-R03", {1250, 0, 0}, {{1200, 0, 0}, {1300, 0, 0}}, kPipeKind,
                            {{L"S401", L"1000"}});
    (void)parts.Group(L"*", {run.before, run.second, run.oldest, run.last, run.after});
    return run;
}

TEST_F(LinkedUndoTest, ASetOfThreeGoesWithItsSectionTwinsAndBothPairsOfPipesJoinLinked)
{
    TripleRun planRun, sectionRun;
    {
        const EditLocks locks(*this);
        planRun = TripleBetween(*planParts);
        sectionRun = TripleBetween(*partsA);
        // Unlike the single valve, every part is linked to its twin here, the pipes included. The
        // first entry names std::pair so that the list's element type can be deduced for the
        // others.
        for (auto [planId, sectionId] :
             {std::pair{planRun.before, sectionRun.before}, {planRun.after, sectionRun.after},
              {planRun.oldest, sectionRun.oldest}, {planRun.second, sectionRun.second},
              {planRun.last, sectionRun.last}})
            ASSERT_EQ(KxceComn_SetPlane(sectionId, planId, nullptr, kPlaneLinkApp), 0);
    }
    // The list runs from oldest to last, which is not the order along the run.
    host::ObjectIdList placed{planRun.oldest, planRun.second, planRun.last};

    equipment::UndoLastPlacement(placed);

    EXPECT_TRUE(placed.empty());
    for (const TripleRun* run : {&planRun, &sectionRun})
        for (const host::ObjectId id : {run->oldest, run->second, run->last})
            EXPECT_TRUE(IsErased(id));
    host::ObjectId joined[2];
    for (int i = 0; i < 2; ++i) {
        const TripleRun& run = i == 0 ? planRun : sectionRun;
        // Exactly one of the two pipes must be left, but which one is open and may differ between
        // the drawings. If plan kept before and section kept after, the links made above would no
        // longer pair the survivors, so the handles are compared below on whichever piece
        // remained.
        ASSERT_NE(IsErased(run.before), IsErased(run.after)) << i;
        joined[i] = IsErased(run.before) ? run.after : run.before;
        EXPECT_TRUE(EndsAt(joined[i], {0, 0, 0}) && EndsAt(joined[i], {2000, 0, 0})) << i;
    }
    EXPECT_EQ(PlaneHandleOf(joined[0]), KxceComn_GetHandleStringById(joined[1]));
    EXPECT_EQ(PlaneHandleOf(joined[1]), KxceComn_GetHandleStringById(joined[0]));
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
    EXPECT_EQ(sectionA->CurrentLock(), host::LockMode::NotLocked);
}

}  // namespace
}  // namespace tarvo::testing
