// The route commit raises the commit-running flag while it runs: the linked drawing's generator,
// called from inside the commit, sees it; it is down again afterwards and kept when it was up.
#include "hostutil/drag/drag.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The generator is installed as a plain function and cannot reach the fixture, so what it sees is
// kept in this shared list. It lives across tests and has to be cleared before each use.
std::vector<int>& FlagsSeenBySectionGenerator()
{
    static std::vector<int> seen;
    return seen;
}

void FlagRecordingSectionGenerator(const host::ObjectIdList&, const std::wstring&, double)
{
    // Only the flag is noted and nothing is drawn in the section.
    FlagsSeenBySectionGenerator().push_back(duct::DuctEngine().commitRunning);
}

class RouteCommitFlagTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LinkedDocumentsTest::SetUp());
        duct::ResetRouteCommitState();
        FlagsSeenBySectionGenerator().clear();
        // The routine is held outside the fixture, so TearDown has to take it out again.
        duct::SetSectionFromPlanRoutine(FlagRecordingSectionGenerator);
        drag = std::make_unique<CDrag>();
    }
    void TearDown() override
    {
        duct::SetSectionFromPlanRoutine(nullptr);
        // The case that starts with the flag up also ends with it up; without this it would leak
        // into later tests.
        duct::DuctEngine().commitRunning = 0;
        drag.reset();
        duct::ResetRouteCommitState();
        LinkedDocumentsTest::TearDown();
    }

    // A plan route of a piece and an elbow that a tee replaces at commit; the elbow's section
    // counterpart makes the commit carry the route into the section.
    host::ObjectIdList CommitTeeOverElbow(double y)
    {
        host::ObjectId piece, elbow;
        {
            const BuildLocks locks(*this);
            piece = duct->DuctPiece(L"RT-P01", {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
            // The elbow joins both pieces at (2000, y) and (2200, y + 200). The tee below has
            // these two ports and a third at (2400, y), so it fits in the elbow's place.
            elbow = duct->Fitting(L"RBL-E01", {2200, y, 0}, {{2000, y, 0}, {2200, y + 200, 0}},
                                  {L"角エルボ"}, 400, 300, 2500);
            const host::ObjectId after =
                duct->DuctPiece(L"RT-P02", {2200, y + 200, 0}, {2200, y + 2000, 0}, 400, 300, 2500);
            duct->Group(L"RTGR00001", {piece, elbow, after});
            const host::ObjectId sectionElbow = sectionDuct->Fitting(
                L"RBL-S01", {2200, 2500, 0}, {{2000, 2500, 0}, {2400, 2500, 0}}, {L"角エルボ"}, 400,
                300, 2500);
            PointTo(elbow, sectionElbow);
            const host::ObjectId placed = duct->Fitting(
                L"RBT-NEW", {2200, y, 0}, {{2000, y, 0}, {2200, y + 200, 0}, {2400, y, 0}},
                {L"角T管"}, 400, 300, 2500);
            auto reference = host::OpenForWrite<host::BlockReference>(placed);
            EXPECT_TRUE(reference);
            // The drag receives a copy as a bare pointer. The placed tee is then erased, so the
            // commit finds the tee only in the drag.
            EXPECT_EQ(
                drag->Append(static_cast<host::Entity*>(reference->Clone().release()), L"RB ", 1),
                1);
            EXPECT_EQ(reference->Erase(), host::Status::Ok);
        }
        host::ObjectIdList route{piece, elbow};
        RunIn(*plan, [&] {
            EXPECT_EQ(DuctCore_CommitRoute(&drag->Data(), route, &Palette(), 1, nullptr, 1, 1), 0);
        });
        return route;
    }

    std::unique_ptr<CDrag> drag;
};

TEST_F(RouteCommitFlagTest, TheFlagIsUpOnlyWhileTheCommitRuns)
{
    struct Case {
        const char* name;
        int before;
        double y;
    };
    // The parts of the first case stay in the plan, so the second is built 10000 away from them.
    const Case cases[] = {{"down before the commit", 0, 0}, {"already up", 1, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlagsSeenBySectionGenerator().clear();
        duct::ResetRouteCommitState();
        // Set after the reset and just before the commit, so the commit finds exactly this value.
        duct::DuctEngine().commitRunning = c.before;
        (void)CommitTeeOverElbow(c.y);
        // If the generator was never called, the loop below would pass without having checked
        // anything.
        ASSERT_FALSE(FlagsSeenBySectionGenerator().empty())
            << "the commit carries its parts into the section";
        for (int seen : FlagsSeenBySectionGenerator())
            EXPECT_EQ(seen, 1);
        // The commit must put back the value it found: 1 stays 1 and is not simply cleared to 0.
        EXPECT_EQ(duct::DuctEngine().commitRunning, c.before) << "the flag it found comes back";
    }
}

}  // namespace
}  // namespace tarvo::testing
