// The twin of the section-to-plan mirroring for a route whose bend follows another elbow: the
// plan fitting takes the picked height and lines up with the second elbow.
#include "linked_mirror_fixture.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"

#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Mirrors a section route of two elbows and a level piece into the plan, once per table row, where
// only the first elbow has a plan counterpart. Each pass builds the route and that plan elbow,
// runs the mirroring with the section current, then reads the new fitting from the front of the
// shared result list and the new piece from its back.
class SectionMirrorElbowPairTest : public SectionMirrorTest {};

TEST_F(SectionMirrorElbowPairTest, ThePlanFittingTakesThePickedHeightAndLinesUpWithTheSecondElbow)
{
    struct Case {
        const char* name;
        double firstElbowX;
        Point3d fittingAt, pieceEnd;
    };
    // Section y is height and side A runs along plan x. With both elbows at section x 1000 the
    // fitting stays on the plan elbow at 500; with the first at 900 it is expected at 1000, the
    // second elbow's own x. The piece ends 1000 further on in both rows.
    const Case cases[] = {
        {"one above the other", 1000, {500, 500, 0}, {1500, 500, 0}},
        {"the second elbow 100 further on", 900, {1000, 500, 0}, {2000, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture, so objects of the previous row must not remain at its
        // front.
        out.clear();
        host::ObjectIdList route;
        host::ObjectId planElbow;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionSymbol(L"RBL-S00", {c.firstElbowX, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 3000, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 3000, 0}, {2000, 3000, 0}));
            planElbow = duct->Fitting(L"RBL-P00", {500, 500, 0}, {{500, 500, 0}},
                                      {L"角ｴﾙﾎﾞ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
            // InDuctGroup compares against this group, so it has to be the current row's.
            group = duct->Group(L"RTGR00001", {planElbow});
            PointTo(route[0], planElbow);
        }
        drag.point = {2000, 3000, 0};
        host::ViewParams view;
        RunIn(*section, [&] {
            DuctCore_MirrorSectionPieces(&drag, route, *plan, L"A", &view, {}, &out);
        });
        ASSERT_GE(out.size(), 2u);
        const host::ObjectId fitting = out.front();
        EXPECT_TRUE(NearPoint(InsertionOf(fitting), c.fittingAt));
        // 3000 - 300 / 2 = 2850; the plan elbow was made with 2500, so its height cannot give this
        // value.
        EXPECT_EQ(Attr(fitting, L"S401"), L"2850") << "the picked height less half the duct";
        EXPECT_EQ(Record(route[1], L"KX_PLANE")[0], HandleOf(fitting));
        EXPECT_TRUE(InDuctGroup(fitting));
        const host::ObjectId piece = out.back();
        const std::vector<Point3d> ends = duct::LengthPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        // Either end may be the far one.
        EXPECT_TRUE(NearPoint(ends[0], c.pieceEnd) || NearPoint(ends[1], c.pieceEnd));
        EXPECT_EQ(Attr(piece, L"S401"), L"2850");
    }
}

}  // namespace
}  // namespace tarvo::testing
