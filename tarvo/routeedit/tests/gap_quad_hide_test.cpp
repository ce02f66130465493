// A route piece cut under a four-point outline that is not in the drawing.
#include "tarvo/routeedit/edit/gap_quad_hide.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// A fresh piece along the x axis is drawn for each outline, the outline is applied, and the piece
// is checked for a cut. The outline is passed as bare points, so it works without an entity in the
// drawing. Fewer than four points, or four that miss the piece, leave its line count unchanged.
class GapQuadHideTest : public HideDrawingTest {};

TEST_F(GapQuadHideTest, OnlyFourPointsAcrossThePieceCutIt)
{
    struct Case {
        const char* says;
        std::vector<host::Point3d> points;
        bool cut;
    };
    const Case cases[] = {
        {"a square across the middle",
         {{400, -100, 0}, {600, -100, 0}, {600, 100, 0}, {400, 100, 0}},
         true},
        {"the same square high above: z is left out",
         {{400, -100, 900}, {600, -100, 900}, {600, 100, 900}, {400, 100, 900}},
         true},
        {"a fifth point is not used",
         {{400, -100, 0}, {600, -100, 0}, {600, 100, 0}, {400, 100, 0}, {5000, 5000, 0}},
         true},
        {"a square beside the piece",
         {{400, 300, 0}, {600, 300, 0}, {600, 500, 0}, {400, 500, 0}},
         false},
        {"three points", {{400, -100, 0}, {600, -100, 0}, {600, 100, 0}}, false},
        {"no points", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // The piece runs along y = 0 from x = 0 to 1000, so a square from y = -100 to 100 crosses
        // it and one from 300 to 500 does not.
        const host::ObjectId duct = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"2|0|0|0|01|0");
        const auto before = Lines(duct);
        HideByGapQuad(duct, c.points);
        EXPECT_EQ(IsCut(duct), c.cut);
        if (!c.cut)
            EXPECT_EQ(Lines(duct).size(), before.size());
        // The next piece is drawn in the same place, so this one has to go first or the two would
        // overlap.
        ASSERT_EQ(host::OpenForWrite<host::Entity>(duct)->Erase(), host::Status::Ok);
    }
}

}  // namespace
}  // namespace tarvo::testing
