// The section-to-plan mirroring waits while the route commit draws a route from equipment whose
// tail ends at an elbow; every other tail, and the same tail outside the commit, is mirrored.
#include "linked_mirror_fixture.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Mirrors a four-part section route into the plan once per table row, then compares the plan's
// entity count, the output list and the last part's KX_PLANE record with their state before the
// call. The rows vary the first part, the engine's commitRunning flag and the last part. The flag
// is state shared with the engine, so a row sets it just before the call and the teardown clears
// it.
class SectionMirrorCommitWaitTest : public SectionMirrorTest {
protected:
    void TearDown() override
    {
        // The last row leaves the flag at 1, and a failed ASSERT can leave a row early; without
        // this reset the next test would start as if a commit were running.
        duct::DuctEngine().commitRunning = 0;
        SectionMirrorTest::TearDown();
    }
};

TEST_F(SectionMirrorCommitWaitTest, AnEquipmentRouteEndingAtAnElbowWaitsForTheCommit)
{
    struct Case {
        const char* name;
        bool equipmentFirst;
        bool committing;
        bool elbowLast;
        bool mirrored;
    };
    // The first row meets all three conditions and each later row drops exactly one, so together
    // they show that no two conditions are enough to make the mirroring wait.
    const Case cases[] = {
        {"equipment first, elbow last, during the commit", true, true, true, false},
        {"the same route outside the commit", true, false, true, true},
        {"a piece first, during the commit", false, true, true, true},
        {"equipment first, a piece last, during the commit", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            route.push_back(
                c.equipmentFirst
                    ? sectionDuct->Equipment(L"KK-FAN01", {-500, 2500, 0}, {{0, 2500, 0}})
                    : SectionPiece(L"RT-S00", {-500, 2500, 0}, {0, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S02", {1000, 2500, 0}));
            route.push_back(
                c.elbowLast ? sectionDuct->Fitting(
                                  L"RBL-S03", {1500, 2500, 0}, {{1000, 2500, 0}, {1500, 2500, 0}},
                                  {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"材質:0"}, 400, 300, 2500)
                            : SectionPiece(L"RT-S03", {1000, 2500, 0}, {1500, 2500, 0}));
            const host::ObjectId planElbow =
                duct->Fitting(L"RBL-P02", {200, 300, 0}, {{200, 300, 0}},
                              {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"材質:0"}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planElbow});
            PointTo(route[2], planElbow);
        }
        // Counted after the setup, so this row's plan elbow and whatever earlier rows left in the
        // plan are already included.
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        const host::StringList lastLinkBefore = Record(route.back(), L"KX_PLANE");
        duct::DuctEngine().commitRunning = c.committing ? 1 : 0;
        drag.point = {1500, 2500, 0};
        // The list belongs to the fixture and is shared by the rows; parts from an earlier row
        // must not count as this row's output.
        out.clear();
        host::ViewParams view;
        RunIn(*section,
              [&] { DuctCore_MirrorSectionPieces(&drag, route, *plan, L"A", &view, {}, &out); });
        if (c.mirrored) {
            ASSERT_FALSE(out.empty());
            EXPECT_GT(ModelSpaceOf(*plan).size(), planBefore);
            const host::StringList lastLink = Record(route.back(), L"KX_PLANE");
            ASSERT_FALSE(lastLink.empty());
            EXPECT_EQ(lastLink[0], HandleOf(out.back())) << "the last part names its plan piece";
            EXPECT_TRUE(InDuctGroup(out.back()));
        } else {
            EXPECT_TRUE(out.empty());
            EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore) << "the plan is unchanged";
            EXPECT_EQ(Record(route.back(), L"KX_PLANE"), lastLinkBefore);
        }
        // Checked for both outcomes, as a cleared flag would end the wait for later calls in the
        // same commit.
        EXPECT_EQ(duct::DuctEngine().commitRunning, c.committing ? 1 : 0)
            << "the mirroring only reads the flag";
    }
}

}  // namespace
}  // namespace tarvo::testing
