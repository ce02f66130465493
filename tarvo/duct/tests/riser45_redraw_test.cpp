// The in-place redraws of riser-up and 45-degree fitting blocks: the plan symbol or the fitting
// geometry redrawn into the reference's own block, the list written again, the reference moved
// and turned, and the out points handed back in drawing coordinates.
#include "tarvo/duct/plan/riser45_redraw.h"

#include "inplace_redraw_fixture.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Outs = RedrawOuts;

// At (1000, 500), as the expected points below show: an arm of 200 along x ends at (1200, 500).
const Point3d kAt = kRedrawPosition;

// Each row sets the redraw beside the same symbol drawn directly and the same list written
// directly, with matching flags and angles, so the redraw can be held against both. The number
// after the name is how many out points the row fills, 3 for a tee and 2 for an elbow. A change to
// one of the three calls needs the same change in the others.
std::vector<RedrawRow> Fittings(host::ObjectId layerZero)
{
    using B = host::BlockRecord;
    using E = host::Entity;
    // Captured by value, like layerZero, because the rows are returned and used after this
    // function's locals are gone.
    const Point3d o;
    return {
        {"a riser-up tee", 3, true, 0.0, L"単線PG:SUCheese",
         [](E* e, int path, Outs& p) {
             return DuctCore_RedrawRiserUpTeeBlock(e, 0, 0, 1, 1, kAt, 90.0, 270.0, 180.0, p[0],
                                                   p[1], p[2], path, 0, 0, 0, 0);
         },
         [](B& b, Outs& p) {
             DuctCore_DrawSimpleRiserUpTee(b, 0, 0, 1, 1, 90.0, 270.0, 180.0, p[0], p[1], p[2],
                                           nullptr, L"");
         },
         [] {
             // Only receives an out value of the writer; the row has no use for it.
             int third = 0;
             DuctCore_WriteRiserUpTeePara({}, 0, 0, 1, 1, 0, 90.0, 270.0, 180.0, 0.0, 0.0, 0.0,
                                          0.0, 0, 0, 0, 1, third);
         }},
        {"a riser-up elbow, listed at its incline angle", 2, true, 0.0, L"単線PG:SUElbow",
         [](E* e, int path, Outs& p) {
             return DuctCore_RedrawRiserUpElbowBlock(e, 1, 0, 1, kAt, 0.0, p[0], p[1], path, 0, 1,
                                                     0, 0);
         },
         [](B& b, Outs& p) {
             DuctCore_DrawRiserUpElbowSymbol(b, 1, L"SUElbow", 1, 0.0, p[0], p[1]);
         },
         [o] {
             // The symbol is drawn at the arm's angle 0, but the list takes the angle from
             // DuctCore_GetInclineUpAngle. Passing 0 here as well would compare with the wrong
             // list.
             DuctCore_WriteInclineUpElbowPara({}, 1, 0, 1, 0, 1, 0.0, o, o,
                                              DuctCore_GetInclineUpAngle(1, 1, 0.0), 0, 1, 0);
         }},
        {"a 45-degree elbow", 2, true, 0.0, L"単線PG:S4Elbow",
         [](E* e, int path, Outs& p) {
             return DuctCore_Redraw45ElbowBlock(e, 1, 0, 1, 0, 0, kAt, 90.0, 225.0, p[0], p[1],
                                                path, 0, 1);
         },
         [layerZero](B& b, Outs& p) {
             DuctCore_Draw45ElbowSymbol(b, 1, L"S4Elbow", 1, 0, 0, 90.0, 225.0, p[0], p[1], nullptr,
                                        layerZero);
         },
         [o] {
             double angle = 0.0;
             DuctCore_Write45ElbowPara({}, 1, 0, 1, 0, 0, 0, 90.0, 225.0, o, o, angle, 1, 1);
         }},
        {"a 45-degree tee", 3, true, 0.0, nullptr,
         [](E* e, int path, Outs& p) {
             return DuctCore_Redraw45TeeBlock(e, 0, 0, 1, 0, 0, 0.0, 180.0, 45.0, kAt, p[0], p[1],
                                              p[2], path);
         },
         [](B& b, Outs& p) {
             DuctCore_Draw45TeeSymbol(b, 0, L"S4Cheese", 1, 0, 0, 0.0, 180.0, 45.0, p[0], p[1],
                                      p[2], nullptr);
         },
         [] {}},
    };
}

class Riser45Redraw : public InPlaceRedrawTest {};

TEST_F(Riser45Redraw, ThePlanSymbolPathDrawsWritesAndPlacesWithScaledPoints)
{
    // The 45-degree tee writes no list: its list stays as empty as the writer-less row leaves it.
    for (const RedrawRow& fitting : Fittings(LayerId(L"0"))) {
        SCOPED_TRACE(fitting.name);
        ExpectSymbolFormRedraw(fitting, 2.0);
    }
}

TEST_F(Riser45Redraw, AnElbowArmOf200AtFactor2ComesBackTwiceAsFarFromThePosition)
{
    // The riser-up elbow's arm end lies at the symbol length 200 along the arm.
    struct Case {
        // 200 x 2 = 400 gives 1000 + 400 = 1400. A factor of 0 does not collapse the arm onto the
        // position: it acts as 1 and gives 1200.
        double factor;
        Point3d armEnd;
    };
    for (const Case& c : {Case{2.0, Point3d(1400, 500, 0)}, Case{0.0, Point3d(1200, 500, 0)}}) {
        SCOPED_TRACE(c.factor);
        UseDisplayFactor(c.factor);
        // Placed anew for each factor, since a redraw moves and turns the reference it is given.
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) {
                      return DuctCore_RedrawRiserUpElbowBlock(e, 1, 0, 0, kAt, 0.0, outs[0],
                                                              outs[1], 0, 0, 1, 0, 0);
                  }),
                  0);
        // The first point is the fitting's own position, so scaling has nothing to stretch.
        EXPECT_TRUE(Near(outs[0], kAt));
        EXPECT_TRUE(Near(outs[1], c.armEnd)) << outs[1].x << ", " << outs[1].y;
    }
}

TEST_F(Riser45Redraw, TheShapePathTurnsByTheRegeneratorAndMovesUnscaledPoints)
{
    // The generators hand back (-150, 0) and (0, 200).
    UseDisplayFactor(2.0);
    struct Case {
        const char* name;
        std::function<int(host::Entity*, Outs&)> redraw;
        double rotationDeg;
        Point3d first, second;
    };
    // Both rows turn by 270, the first as the arm's 90 plus 180, the second as its second angle.
    // That takes (-150, 0) to (0, 150) and (0, 200) to (200, 0), so the points land on (1000, 650)
    // and (1200, 500). The factor of 2 is set to show that it is not applied here: it would give
    // (1000, 800) and (1400, 500).
    const std::vector<Case> cases = {
        {"a riser-up elbow without the up/down flag faces away from its arm",
         [](host::Entity* e, Outs& p) {
             return DuctCore_RedrawRiserUpElbowBlock(e, 1, 0, 1, kAt, 90.0, p[0], p[1], 1, 0, 0,
                                                     0, 0);
         },
         270.0, Point3d(1000, 650, 0), Point3d(1200, 500, 0)},
        {"a 45-degree elbow without it takes its second angle",
         [](host::Entity* e, Outs& p) {
             return DuctCore_Redraw45ElbowBlock(e, 1, 0, 1, 0, 0, kAt, 90.0, 270.0, p[0], p[1], 1,
                                                0, 1);
         },
         270.0, Point3d(1000, 650, 0), Point3d(1200, 500, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        // Emptied first, so that the list found after the redraw was written by this row.
        DuctCore_ClearParaLists();
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) { return c.redraw(e, outs); }), 0);
        EXPECT_FALSE(fake->calls.empty());
        EXPECT_NEAR(ReferenceRotationDeg(), c.rotationDeg, 1e-9);
        EXPECT_TRUE(Near(outs[0], c.first)) << outs[0].x << ", " << outs[0].y;
        EXPECT_TRUE(Near(outs[1], c.second)) << outs[1].x << ", " << outs[1].y;
        EXPECT_FALSE(ParaList().empty());
        // The fake is shared by the rows. Without this the second row would pass on the calls
        // recorded for the first.
        fake->calls.clear();
    }
}

TEST_F(Riser45Redraw, A45DegreeTeeOnTheShapePathKeepsItsBlockAndIsStillPlaced)
{
    UseDisplayFactor(2.0);
    ASSERT_NO_FATAL_FAILURE(PlaceFitting());
    // Both the drawing and the ids are kept: equal ids show that the entities were left in place
    // and not erased and drawn again alike.
    const auto before = Drawn();
    const host::ObjectIdList ids = Ids();
    // No generator runs on this path, so the points handed in are the ones that get moved. (10, 0)
    // becomes (1010, 500) and not (1020, 500), so the factor of 2 is left out, and the origin
    // lands on the position itself.
    Outs outs{Point3d(10, 0, 0), Point3d(0, 10, 0), Point3d()};
    EXPECT_EQ(Redraw([&](host::Entity* e) {
                  return DuctCore_Redraw45TeeBlock(e, 0, 0, 1, 0, 0, 0.0, 180.0, 45.0, kAt,
                                                   outs[0], outs[1], outs[2], 1);
              }),
              0);
    EXPECT_EQ(Ids(), ids);
    ExpectSameDrawing(Drawn(), before);
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(Near(ReferencePosition(), kAt));
    EXPECT_NEAR(ReferenceRotationDeg(), 0.0, 1e-9);
    EXPECT_TRUE(Near(outs[0], Point3d(1010, 500, 0)));
    EXPECT_TRUE(Near(outs[1], Point3d(1000, 510, 0)));
    EXPECT_TRUE(Near(outs[2], kAt));
}

TEST_F(Riser45Redraw, ThePointEntriesTakeTheArmsFromTheCentre)
{
    const Point3d centre(100, 100, 0);
    struct Case {
        const char* name;
        PointRedraw fromPoints;
        PointRedraw byAngles;
    };
    // Seen from the centre (100, 100), the point (100, 300) lies at 90 degrees, (100, 0) at 270,
    // (0, 100) at 180 and (300, 100) at 0. These are the angles given to the second call of each
    // row, and the two calls must agree.
    const std::vector<Case> cases = {
        {"a riser-up tee",
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserUpTeeFromPoints(e, 0, 0, 1, 1, Point3d(100, 300, 0), centre,
                                                 Point3d(100, 0, 0), Point3d(0, 100, 0), p[0],
                                                 p[1], p[2], 0, 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserUpTeeBlock(e, 0, 0, 1, 1, centre, 90.0, 270.0, 180.0, p[0], p[1],
                                            p[2], 0, 0, 0, 0, 0);
         }},
        {"a riser-up elbow with the selector: arm 1, up/down flag 1",
         [&](host::Entity* e, Outs& p) {
             // The selector is the only argument that differs from the next row. With 1 the arm is
             // taken from the first point, 90 degrees, and with 0 from the last, 0 degrees; the
             // up/down flag follows it.
             DuctCore_RedrawRiserUpElbowFromPoints(e, 1, 0, 1, 1, Point3d(100, 300, 0), centre,
                                                   Point3d(300, 100, 0), p[0], p[1], 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserUpElbowBlock(e, 1, 0, 1, centre, 90.0, p[0], p[1], 0, 0, 1, 0, 0);
         }},
        {"a riser-up elbow without it: arm 2, up/down flag 0",
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserUpElbowFromPoints(e, 1, 0, 1, 0, Point3d(100, 300, 0), centre,
                                                   Point3d(300, 100, 0), p[0], p[1], 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserUpElbowBlock(e, 1, 0, 1, centre, 0.0, p[0], p[1], 0, 0, 0, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPointEntryAsAngles(c.byAngles, c.fromPoints, centre);
    }
}

TEST_F(Riser45Redraw, ANonBlockEntityGivesMinusOneAndLeavesTheOutPointsAlone)
{
    // A line is an entity but not a block reference, so each redraw has to turn it down before it
    // writes to any out point.
    const host::ObjectId line = AddModelLine();
    for (const RedrawRow& fitting : Fittings(LayerId(L"0"))) {
        SCOPED_TRACE(fitting.name);
        ExpectRefusedWithoutReference(fitting.redraw, line);
    }
}

}  // namespace
}  // namespace tarvo::testing
