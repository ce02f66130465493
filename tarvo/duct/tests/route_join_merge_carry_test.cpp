// The section drawing's steps after the merge of a join to a straight piece off the route's
// line: the drag goes on from the merged piece's far end and the route's last riser symbol goes
// back into the route list; a plan drawing is left alone.
#include "linked_documents_fixture.h"

#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_merge.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag_data.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The test writes LastRiserSymbol into the engine state that DuctEngine() hands out, so it is
// nulled before the base teardown; otherwise the id would still be there for the next test in the
// process.
class RouteJoinMergeCarryTest : public LinkedDocumentsTest {
protected:
    void TearDown() override
    {
        duct::DuctEngine().route.LastRiserSymbol = host::ObjectId::kNull;
        LinkedDocumentsTest::TearDown();
    }
};

TEST_F(RouteJoinMergeCarryTest, TheDragGoesOnFromTheMergedPiecesFarEnd)
{
    struct Case {
        const char* what;
        bool sectionDrawing;
        bool merged;
        bool moved;
        bool riserBack;
    };
    // The two effects are independent: without a merged piece the riser symbol still goes back,
    // while the plan row passes a merged piece and expects neither.
    const Case cases[] = {
        {"section, merged", true, true, true, true},
        {"section, nothing merged: the riser symbol alone", true, false, false, true},
        {"plan: nothing", false, true, false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId first, riser, merged, lastRiser;
        {
            const BuildLocks locks(*this);
            // Rows lie 4000 apart. The counter is raised here, so the names below use the raised
            // value: the second case builds at y 4000 with names ending in 2.
            const double y = 4000.0 * row++;
            first = sectionDuct->DuctPiece(L"RT-Q" + std::to_wstring(row), {0, y, 0},
                                           {1000, y, 0}, 400, 300, 2500);
            riser = sectionDuct->Fitting(L"RBSL-Q" + std::to_wstring(row), {1000, y, 0},
                                         {{1000, y, 0}}, {L"VsNo:2"}, 400, 300, 2500);
            merged = sectionDuct->DuctPiece(L"RT-R" + std::to_wstring(row), {1000, y, 0},
                                            {1000, y + 1500, 0}, 400, 300, 2500);
            lastRiser = sectionDuct->Fitting(L"RBST-Q" + std::to_wstring(row),
                                             {1000, y + 1500, 0}, {{1000, y + 1500, 0}},
                                             {L"VsNo:2"}, 400, 300, 2500);
        }
        duct::DuctEngine().route.LastRiserSymbol = lastRiser;
        // The list holds the merged piece in every case, even where the call is handed a null id
        // for it.
        host::ObjectIdList pieces{first, riser, merged};
        dragdata record{};
        // None of the pieces touches this point, so a drag left alone cannot pass for one at the
        // far end.
        record.point = {-1, -1, 0};
        duct::ContinueCall call;
        call.drag = &record;
        call.pieces = &pieces;
        call.sectionDrawing = c.sectionDrawing;
        duct::JoinMergeInput input;
        input.listed = {first, riser};
        input.locatedDegrees = 90;
        RunIn(*section, [&] {
            duct::CarrySectionMerge(call, input, c.merged ? merged : host::ObjectId());
        });
        // Subtracting 1 takes back the increment: in the second case row is 2, so the far end is
        // (1000, 5500).
        const host::Point3d farEnd{1000, 4000.0 * (row - 1) + 1500, 0};
        EXPECT_EQ(record.point.IsEqualTo(farEnd), c.moved) << record.point.x << ","
                                                           << record.point.y;
        // The riser symbol is expected directly behind the listed riser and ahead of the merged
        // piece, not at the end of the list.
        const host::ObjectIdList expected =
            c.riserBack ? host::ObjectIdList{first, riser, lastRiser, merged}
                        : host::ObjectIdList{first, riser, merged};
        EXPECT_EQ(pieces, expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
