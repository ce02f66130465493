// The in-place redraws of fitting block references along a route: each member redraws the
// reference's own block as its drawer or regenerator would, writes its parameter list as its
// writer would, moves and turns the reference and hands back its connection points in drawing
// coordinates.
#include "tarvo/duct/plan/inplace_redraw.h"

#include "inplace_redraw_fixture.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/straight_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Outs = RedrawOuts;

const Point3d kAt = kRedrawPosition;

// Each row keeps three calls in step: the redraw, the drawer its symbol form has to match and the
// writer whose list it has to match. The rows run after this function has returned, so the lambdas
// take layerZero and o by value. The representation flag stays a parameter, so one row serves both
// the symbol form and the refusals with either flag.
std::vector<RedrawRow> Members(host::ObjectId layerZero)
{
    using B = host::BlockRecord;
    using E = host::Entity;
    const Point3d o;
    return {
        {"a transition", 2, true, 0.0, L"単線PG:SquareCircle",
         [](E* e, int rep, Outs& p) {
             // The direction 270 goes into the block's own points, which is why the row expects a
             // reference rotation of 0.
             return DuctCore_RedrawSquareCircleBlock(e, 1, 0, 1, 0, kAt, 270.0, p[0], p[1], rep,
                                                     0, 0, nullptr);
         },
         [](B& b, Outs& p) { DuctCore_RefitSimpleTransition(b, 1, 0, 270.0, p[0], p[1], nullptr); },
         [o] { DuctCore_MakeSquareCircleDuctPara({}, 1, 0, 1, 0, 0, 270.0, o, o, 0.0, 1, 0, 0); }},
        {"a reducer to a smaller size", 2, true, 0.0, L"単線PG:Hopper",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawHopperBlock(e, 1, 0, 1, 0, kAt, 90.0, p[0], p[1], rep, 0, 0, 0,
                                               300.0, 450.0, 0.0, 90.0, nullptr, nullptr);
         },
         [](B& b, Outs& p) {
             // Mode 0 because size set B is smaller than set A: 250 x 200 against 400 x 300. The
             // redraw is not told the mode and has to derive it from the stored sizes.
             DuctCore_DrawSimpleHopper(b, 0, 90.0, p[0], p[1], 0, 300.0, 450.0, 0.0, nullptr);
         },
         [] {
             DuctCore_MakeHopperDuctPara({}, 1, 0, 1, 0, 0, 90.0, 0.0, 0.0, 0.0, 0, 0, 300.0, 450.0,
                                         0.0, 90.0, 1);
         }},
        {"an offset piece", 2, true, 0.0, L"単線PG:SModel",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawSModelBlock(e, 1, 0, 1, 0, kAt, 180.0, p[0], p[1], rep, 0, 0, 0,
                                               0, 0.0, 0.0, 0.0);
         },
         [](B& b, Outs& p) { DuctCore_RefitSimpleOffset(b, 180.0, p[0], p[1]); },
         [] {
             DuctCore_WriteSModelPara({}, 1, 0, 1, 0, 0, 180.0, 0.0, 0.0, 0.0, 0, 0, 0, 0.0, 0.0,
                                      0.0, 1);
         }},
        {"a riser elbow, where it stands", 2, false, 0.0, nullptr,
         [](E* e, int rep, Outs& p) {
             // The call takes no position, so the reference is expected to stay at (10, 20) and
             // the out points are measured from there.
             return DuctCore_RedrawRiserElbowBlock(e, 1, 0, 1, 0, 0, 0, 90.0, p[0], p[1], rep);
         },
         [](B& b, Outs& p) { DuctCore_RefitRiserElbowSymbol(b, 1, 0, 1, 0, 90.0, p[0], p[1]); },
         [] { DuctCore_WriteElbowPara({}, 1, 0, 1, 0, 0, 0, 90.0, 0.0, 0.0, 0.0, 1); }},
        {"a route's tee at a vertical duct, where it stands", 3, false, 0.0, nullptr,
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawRouteTeeBlock(e, 1, 0, 1, 0, 0, 90.0, p[0], p[1], p[2], rep, 1);
         },
         [](B& b, Outs& p) {
             DuctCore_RefitRiserTeeSymbol(b, 1, 0, 1, 0, 90.0, p[0], p[1], p[2]);
         },
         [] {
             double angle = 0.0;
             DuctCore_WriteTeePara({}, 1, 0, 1, 0, 0, 0.0, 90.0, 0.0, 0.0, 0.0, angle, 1, 1);
         }},
        {"a rising incline elbow, its direction rounded", 2, false, 0.0, L"単線PG:SUElbow",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawInclineElbowBlock(e, 1, 0, 1, 0, 90.4, p[0], p[1], rep, 0, 0);
         },
         [layerZero](B& b, Outs& p) {
             // The redraw is given 90.4, while the drawer and the writer get 90.0, so the
             // direction has to be rounded to whole degrees for both the drawing and the list.
             DuctCore_DrawSimpleRiserElbow(b, 1, 0, 1, 0, 90.0, p[0], p[1], nullptr, layerZero);
         },
         [o] {
             DuctCore_WriteInclineUpElbowPara({}, 1, 0, 1, 0, 0, 90.0, o, o, 0.0, 0, 1, 0);
         }},
        {"a falling incline elbow", 2, false, 0.0, L"単線PG:SDElbow",
         [](E* e, int rep, Outs& p) {
             // The fourth number chooses the way: 1 here selects the falling elbow with its own
             // writer and the SDElbow program, 0 in the row above the rising one. 200.0 is already
             // whole, so rounding leaves it unchanged.
             return DuctCore_RedrawInclineElbowBlock(e, 0, 0, 0, 1, 200.0, p[0], p[1], rep, 0, 0);
         },
         [layerZero](B& b, Outs& p) {
             DuctCore_DrawSimpleRiserElbow(b, 0, 0, 0, 1, 200.0, p[0], p[1], nullptr, layerZero);
         },
         [o] {
             DuctCore_WriteInclineDownElbowPara({}, 0, 0, 0, 0, 1, 200.0, o, o, 0.0, 0, 1, 0);
         }},
        {"a riser tee turning down", 3, true, 0.0, L"単線PG:SDCheese",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawRiserDownTeeBlock(e, 0, 0, 1, 0, kAt, 90.0, 270.0, 180.0, p[0],
                                                     p[1], p[2], rep, 0, 0, 0, 0);
         },
         [](B& b, Outs& p) {
             DuctCore_DrawSimpleRiserDownTee(b, 0, 0, 1, 0, 90.0, 270.0, 180.0, p[0], p[1], p[2],
                                             nullptr, L"0");
         },
         [] {
             int third = 0;
             DuctCore_WriteRiserDownTeePara({}, 0, 0, 1, 0, 0, 90.0, 270.0, 180.0, 0.0, 0.0, 0.0,
                                            0.0, 0, 0, 0, 1, third);
         }},
        {"an elbow turning down into a riser, listed at its incline angle", 2, true, 0.0,
         L"単線PG:SDElbow",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawRiserDownElbowBlock(e, 1, 0, 1, 0, kAt, 45.0, p[0], p[1], rep,
                                                       0, 0, 0);
         },
         [](B& b, Outs& p) {
             DuctCore_DrawRiserDownElbowSymbol(b, 1, L"SDElbow", 1, 45.0, p[0], p[1], nullptr,
                                               L"0");
         },
         [o] {
             // The other incline rows list an angle of 0.0; this one lists what
             // DuctCore_GetInclineDownAngle gives for the same direction of 45. It is evaluated
             // when write runs, not when the table is built.
             DuctCore_WriteInclineDownElbowPara({}, 1, 0, 1, 0, 0, 45.0, o, o,
                                                DuctCore_GetInclineDownAngle(1, 0, 45.0), 0, 1, 0);
         }},
        {"a vertical duct, turned by its single-line angle", 2, true, 60.0, L"単線PG:StandDuct",
         [](E* e, int rep, Outs& p) {
             // Of the three angles, 30 is drawn into the block, 60 turns the reference and 120
             // only reaches the list. With the flag after kAt set, as in the next row, 120 turns
             // the reference instead; the list is the same for both.
             return DuctCore_RedrawStandDuctBlock(e, rep, 1, 0, 0, 30.0, 60.0, 120.0, kAt, 0, 10,
                                                  p[0], p[1]);
         },
         [](B& b, Outs& p) { DuctCore_DrawSimpleStandDuct(b, 1, 0, 30.0, p[0], p[1]); },
         [] { DuctCore_WriteEndPara(1, 0, 0, 30.0, 60.0, 120.0, 0.0, 0.0, 1); }},
        {"a single-placed vertical duct, turned by its double-line angle", 2, true, 120.0,
         L"単線PG:StandDuct",
         [](E* e, int rep, Outs& p) {
             return DuctCore_RedrawStandDuctBlock(e, rep, 1, 0, 0, 30.0, 60.0, 120.0, kAt, 1, 10,
                                                  p[0], p[1]);
         },
         [](B& b, Outs& p) {
             // With that flag set the block has to match DuctCore_ReshapeStandDuctSymbol, which
             // also takes the flag and the 10, instead of DuctCore_DrawSimpleStandDuct.
             DuctCore_ReshapeStandDuctSymbol(b, 1, 0, 30.0, p[0], p[1], 1, 10, L"0");
         },
         [] { DuctCore_WriteEndPara(1, 0, 0, 30.0, 60.0, 120.0, 0.0, 0.0, 1); }},
        {"a joint between two routes", 2, true, 0.0, L"単線PG:RtToRtParts",
         [](E* e, int rep, Outs& p) {
             // With the representation flag at 0 the direction of 45 turns the points and the
             // reference stays at 0; the double-line test further down expects the reference to
             // turn.
             return DuctCore_RedrawRouteJointBlock(e, 0, 0, 0, kAt, 45.0, p[0], p[1], rep, 0);
         },
         [](B& b, Outs& p) { DuctCore_DrawSimpleRouteJoint(b, 0, 45.0, p[0], p[1], nullptr); },
         [o] { DuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 45.0, o, o, 0.0, 1); }},
    };
}

class InPlaceRedraw : public InPlaceRedrawTest {};

TEST_F(InPlaceRedraw, TheSymbolFormDrawsWritesAndPlacesTheReferenceWithScaledPoints)
{
    for (const RedrawRow& member : Members(LayerId(L"0"))) {
        SCOPED_TRACE(member.name);
        // A factor other than 1 makes the scaling visible: a drawer's point at (100, 0) has to
        // come back as (100 * 1.25 + 1000, 500) = (1125, 500) in a row that sets the position.
        ExpectSymbolFormRedraw(member, 1.25);
    }
}

TEST_F(InPlaceRedraw, ANonBlockEntityGivesMinusOneAndChangesNothing)
{
    const host::ObjectId line = AddModelLine();
    for (const RedrawRow& member : Members(LayerId(L"0"))) {
        SCOPED_TRACE(member.name);
        ExpectRefusedWithoutReference(member.redraw, line);
    }
}

TEST_F(InPlaceRedraw, TheGeometryFormTakesTheRegeneratorsRotationAndLeavesPointsUnscaled)
{
    // Every generator hands back the ports (-150, 0) and (0, 200); the display factor is not
    // applied to them.
    UseDisplayFactor(1.25);
    // first and second are the two ports turned by rotationDeg and moved to position. At 270, (x,
    // y) becomes (y, -x), so (-150, 0) gives (0, 150) and, at (1000, 500), the point (1000, 650).
    // Scaling by 1.25 would have given a y of 687.5 instead.
    struct Case {
        const char* name;
        std::function<int(host::Entity*, Outs&)> redraw;
        double rotationDeg;
        Point3d position;
        Point3d first, second;
    };
    const Point3d offset(10, 0, 0);
    // Mode 0 in the geometry form subtracts the offset: 1000 - 10 = 990. At 90 the port (0, 200)
    // turns into (-200, 0) and ends at (790, 500), following the moved reference. Both locals are
    // passed by address, so they have to outlive the loop that runs the cases.
    const int offsetMode = 0;
    const Point3d kept(kReferenceX, kReferenceY, 0);
    const std::vector<Case> cases = {
        {"a transition along 270 turns by 270",
         [](host::Entity* e, Outs& p) {
             return DuctCore_RedrawSquareCircleBlock(e, 1, 0, 1, 0, kAt, 270.0, p[0], p[1], 1, 0,
                                                     0, nullptr);
         },
         270.0, kAt, Point3d(1000, 650, 0), Point3d(1200, 500, 0)},
        {"a reducer along 90 moves back by its offset",
         [&](host::Entity* e, Outs& p) {
             return DuctCore_RedrawHopperBlock(e, 1, 0, 1, 0, kAt, 90.0, p[0], p[1], 1, 0, 0, 0,
                                               300.0, 450.0, 0.0, 90.0, &offset, &offsetMode);
         },
         90.0, Point3d(990, 500, 0), Point3d(990, 350, 0), Point3d(790, 500, 0)},
        {"a riser elbow facing away from its arm stays where it stands",
         [](host::Entity* e, Outs& p) {
             return DuctCore_RedrawRiserElbowBlock(e, 1, 0, 1, 0, 0, 0, 90.0, p[0], p[1], 1);
         },
         270.0, kept, Point3d(10, 170, 0), Point3d(210, 20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) { return c.redraw(e, outs); }), 0);
        // A recorded call shows that a generator ran and not just the symbol drawer. The record is
        // cleared at the end of each pass, otherwise a call from an earlier case would satisfy
        // this.
        EXPECT_FALSE(fake->calls.empty());
        EXPECT_NEAR(ReferenceRotationDeg(), c.rotationDeg, 1e-9);
        EXPECT_TRUE(Near(ReferencePosition(), c.position));
        EXPECT_TRUE(Near(outs[0], c.first)) << outs[0].x << ", " << outs[0].y;
        EXPECT_TRUE(Near(outs[1], c.second)) << outs[1].x << ", " << outs[1].y;
        fake->calls.clear();
    }
}

TEST_F(InPlaceRedraw, TheReducerSymbolMirrorsUnlessTheSecondSizeIsSmaller)
{
    struct Case {
        const char* name;
        int shape;
        double w2, h2, d2;
        // The mode the redraw has to choose: 0 when the second size is smaller, otherwise 1. For
        // rectangular sizes a turned 300 x 400 counts as equal, although D drops to 100. Round
        // ones go by D: 500 x 500 is ignored with D 200 below 300, and 250 x 200 with D 300 counts
        // as equal.
        int mode;
    };
    // Before the reducer 400 x 300, D 300.
    const Case cases[] = {
        {"rectangular, larger first", 1, 250, 200, 200, 0},
        {"rectangular, equal", 1, 400, 300, 300, 1},
        {"rectangular, same area turned", 1, 300, 400, 100, 1},
        {"round, larger first", 0, 500, 500, 200, 0},
        {"round, equal", 0, 250, 200, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuctCore_SetSizeSetB(c.w2, c.h2, c.d2);
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        Outs local{};
        const auto expected = DrawTwin([&](host::BlockRecord& b) {
            DuctCore_DrawSimpleHopper(b, c.mode, 0.0, local[0], local[1], 0, 300.0, 450.0, 0.0,
                                      nullptr);
        });
        Point3d otherFirst, otherSecond;
        // The drawing is thrown away; only its points matter. DrawTwin puts m_block back, so the
        // redraw below still works on the fitting's block.
        DrawTwin([&](host::BlockRecord& b) {
            DuctCore_DrawSimpleHopper(b, 1 - c.mode, 0.0, otherFirst, otherSecond, 0, 300.0,
                                      450.0, 0.0, nullptr);
        });
        // The two modes put the first connection point apart, so the comparison tells them apart.
        ASSERT_FALSE(Near(otherFirst, local[0]));
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) {
                      return DuctCore_RedrawHopperBlock(e, c.shape, 0, 0, 0, kAt, 0.0, outs[0],
                                                        outs[1], 0, 0, 0, 0, 300.0, 450.0, 0.0,
                                                        0.0, nullptr, nullptr);
                  }),
                  0);
        ExpectSameDrawing(Drawn(), expected);
        EXPECT_TRUE(Near(outs[0], Point3d(local[0].x + kAt.x, local[0].y + kAt.y, 0)));
    }
}

TEST_F(InPlaceRedraw, AReducersOffsetMovesItBackInTheGeometryFormAndForwardInTheSymbolForm)
{
    const Point3d offset(30, -40, 0);
    struct Case {
        int representation, mode;
        Point3d position;
    };
    // The offset applies in two of the four combinations. The symbol form with mode 1 adds it,
    // (1000 + 30, 500 - 40) = (1030, 460); the geometry form with mode 0 subtracts it, (970, 540);
    // the other two leave the reference at kAt. c.mode is passed by address, which works because
    // the list lives as long as the loop.
    for (const Case& c : {Case{0, 1, Point3d(1030, 460, 0)}, Case{0, 0, kAt},
                          Case{1, 1, kAt}, Case{1, 0, Point3d(970, 540, 0)}}) {
        SCOPED_TRACE(::testing::Message() << "representation " << c.representation << ", mode "
                                          << c.mode);
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) {
                      return DuctCore_RedrawHopperBlock(e, 1, 0, 0, 0, kAt, 0.0, outs[0], outs[1],
                                                        c.representation, 0, 0, 0, 300.0, 450.0,
                                                        0.0, 0.0, &offset, &c.mode);
                  }),
                  0);
        EXPECT_TRUE(Near(ReferencePosition(), c.position));
    }
}

TEST_F(InPlaceRedraw, ARouteJointInTheDoubleLineRouteTurnsTheReferenceAndKeepsItsPointsUnscaled)
{
    // At 2.0 a scaled point would land twice as far from the reference and fail the comparison.
    UseDisplayFactor(2.0);
    ASSERT_NO_FATAL_FAILURE(PlaceFitting());
    Outs local{};
    DrawTwin([&](host::BlockRecord& b) {
        DuctCore_DrawSimpleRouteJoint(b, 1, 45.0, local[0], local[1], nullptr);
    });
    Outs outs{};
    EXPECT_EQ(Redraw([&](host::Entity* e) {
                  return DuctCore_RedrawRouteJointBlock(e, 0, 0, 0, kAt, 45.0, outs[0], outs[1],
                                                        1, 0);
              }),
              0);
    EXPECT_NEAR(ReferenceRotationDeg(), 45.0, 1e-9);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Near(outs[i], Point3d(local[i].x + kAt.x, local[i].y + kAt.y, 0)));
}

TEST_F(InPlaceRedraw, TheRotationIsRoundedToThreeDecimals)
{
    ASSERT_NO_FATAL_FAILURE(PlaceFitting());
    Outs outs{};
    EXPECT_EQ(Redraw([&](host::Entity* e) {
                  return DuctCore_RedrawStandDuctBlock(e, 0, 1, 0, 0, 0.0, 12.34567, 0.0, kAt, 0,
                                                       10, outs[0], outs[1]);
              }),
              0);
    // The tolerance of 1e-9 rejects the unrounded 12.34567. This rounding is finer than the whole
    // degrees used for the incline elbow's direction.
    EXPECT_NEAR(ReferenceRotationDeg(), 12.346, 1e-9);
}

// Records the last option an incline elbow's calculator was handed: the size-change flag.
class InclineOptionCalculator : public duct::FittingCalculator {
public:
    // -1 is outside the flags 0 to 2 that the test expects, so a call that never came differs from
    // a call with 0.
    int upOption = -1;
    int downOption = -1;
    // Only the option is recorded: the angle and the geometry handed in by reference stay as the
    // caller prepared them.
    void CalcInclineUpElbowGeometry(int, int, int, double&, int, int inclineOption,
                                    duct::FittingGeometry&) override
    {
        upOption = inclineOption;
    }
    void CalcInclineDownElbowGeometry(int, int, int, double&, int, int inclineOption,
                                      duct::FittingGeometry&) override
    {
        downOption = inclineOption;
    }
};

TEST_F(InPlaceRedraw, TheInclineElbowTellsTheRegeneratorWhetherItTurnsOrChangesSize)
{
    // A direction along or against the start wins over a size change: the first two rows change
    // the size and still expect 2. 90.2 and 89.6 count as the same direction, both being 90 in
    // whole degrees. Across the start, a change of width or height against 400 x 300 gives 1, so
    // 400 x 200 is enough, and equal sizes give 0.
    struct Case {
        const char* name;
        double startDeg, directionDeg;
        double w2, h2;
        int upDown;
        int flag;
    };
    const Case cases[] = {
        {"along the start direction", 90.2, 89.6, 250, 200, 0, 2},
        {"against it", 0.0, 180.0, 250, 200, 1, 2},
        {"across it, changing size", 0.0, 90.0, 250, 200, 0, 1},
        {"across it, changing height only", 0.0, 270.0, 400, 200, 1, 1},
        {"across it, same size", 0.0, 90.0, 400, 300, 1, 0},
    };
    auto calculator = std::make_shared<InclineOptionCalculator>();
    duct::SetFittingCalculator(calculator);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start direction is not an argument of the redraw: it comes from the shared drag
        // state, as the second size comes from set B, so both have to be set before the call.
        duct::DuctEngine().dragState.startDirectionDeg = c.startDeg;
        DuctCore_SetSizeSetB(c.w2, c.h2, 200.0);
        // Without this reset the 2 that the first, rising case leaves in upOption would still
        // stand when the second, falling case expects -1 there.
        calculator->upOption = calculator->downOption = -1;
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        Outs outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) {
                      // The 1 after the out points asks for the geometry form, the one that
                      // consults the calculator.
                      return DuctCore_RedrawInclineElbowBlock(e, 1, 0, 0, c.upDown, c.directionDeg,
                                                              outs[0], outs[1], 1, 0, 0);
                  }),
                  0);
        EXPECT_EQ(c.upDown != 0 ? calculator->downOption : calculator->upOption, c.flag);
        EXPECT_EQ(c.upDown != 0 ? calculator->upOption : calculator->downOption, -1);
    }
}

TEST_F(InPlaceRedraw, ThePointEntriesTakeTheirDirectionsFromTheCentre)
{
    // Seen from (100, 100), the tee's points (100, 300), (100, 0) and (0, 100) lie at 90, 270 and
    // 180 degrees, the angles given in byAngles. Their distances differ, 200 against 100, and must
    // have no effect.
    const Point3d centre(100, 100, 0);
    struct Case {
        const char* name;
        PointRedraw fromPoints;
        PointRedraw byAngles;
    };
    const std::vector<Case> cases = {
        {"a riser tee turning down",
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserDownTeeFromPoints(e, 0, 0, 1, 0, centre, Point3d(100, 300, 0),
                                                   Point3d(100, 0, 0), Point3d(0, 100, 0), p[0],
                                                   p[1], p[2], 0, 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserDownTeeBlock(e, 0, 0, 1, 0, centre, 90.0, 270.0, 180.0, p[0],
                                              p[1], p[2], 0, 0, 0, 0, 0);
         }},
        {"an elbow turning down with its side flag: towards the second point",
         [&](host::Entity* e, Outs& p) {
             // The 1 before centre picks the second point, straight up at 90; with 0 in the next
             // case the first point, at 0 degrees, decides.
             DuctCore_RedrawRiserDownElbowFromPoints(e, 1, 0, 1, 0, 1, centre, Point3d(300, 100, 0),
                                                     Point3d(100, 300, 0), p[0], p[1], 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserDownElbowBlock(e, 1, 0, 1, 0, centre, 90.0, p[0], p[1], 0, 0, 0,
                                                0);
         }},
        {"an elbow turning down without it: towards the first",
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserDownElbowFromPoints(e, 1, 0, 1, 0, 0, centre, Point3d(300, 100, 0),
                                                     Point3d(100, 300, 0), p[0], p[1], 0, 0, 0, 0);
         },
         [&](host::Entity* e, Outs& p) {
             DuctCore_RedrawRiserDownElbowBlock(e, 1, 0, 1, 0, centre, 0.0, p[0], p[1], 0, 0, 0,
                                                0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both callbacks have the same type, so swapping them would still compile. The helper
        // takes byAngles first, the reverse of the struct, and draws the expected result with it.
        ExpectPointEntryAsAngles(c.byAngles, c.fromPoints, centre);
    }
}

}  // namespace
}  // namespace tarvo::testing
