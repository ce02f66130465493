// The plan symbol makers of the duct route points: their names, the parameter lists their
// writers fill, the scale and rotation of their references and the arm ends they hand back.
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/stand_symbols.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Reference = std::unique_ptr<host::BlockReference>;
using Make = std::function<int(Reference&, int mode, const Point3d& at, Point3d (&ends)[4])>;

// One maker with its arguments fixed except mode, insertion point and arm ends, so that a test can
// run the makers through one signature although their parameter orders differ.
struct MakerCase {
    const char* what;
    Make make;
    const wchar_t* prefix;
    const wchar_t* partName;  // rectangular duct
    const wchar_t* program;
    int arms;  // arm ends handed back
};

// Every maker for a rectangular duct with whiskers, its legs spread about 30 degrees.
std::vector<MakerCase> Makers()
{
    // The riser row copies this into a mutable lambda, which gives the maker a modifiable int that
    // stays valid after this function returns. Anything written there stays in that row's copy.
    int riserOption3 = 0;
    return {
        {"stand duct",
         [](Reference& r, int m, const Point3d& at, Point3d(&)[4]) {
             // The angles are the arm's 30, then the reference rotation in single-line, 45, and in
             // double-line, 60. This maker has no arm ends, so the array goes unnamed.
             return DuctCore_MakeStandSymbol(r, m, 1, 0, 2, 30.0, 45.0, 60.0, at);
         },
         L"RBS", L"角立ﾀﾞｸﾄ", L"単線PG:StandDuct", 0},
        {"45-degree elbow",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeElbow45Symbol(r, 1, 0, 1, 1, 0, at, 30.0, 75.0, e[0], e[1], m, 2);
         },
         L"RB45L", L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 2},
        {"tee",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             // Legs at 30 and 210 degrees form the straight run and 120 is the branch at right
             // angles to it. The first 0 after the 2 is the tee kind, which the prefix test
             // varies.
             return DuctCore_MakeTeeSymbol(r, 1, 0, 1, at, 30.0, 210.0, 120.0, e[0], e[1], e[2], m,
                                           2, 0, 0, 0);
         },
         L"RBT", L"角ﾁｰｽﾞ", L"単線PG:Cheese", 3},
        {"cross",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeCrossSymbol(r, 1, 0, 1, at, 30.0, 210.0, 120.0, 300.0, e[0], e[1],
                                             e[2], e[3], m, 2);
         },
         L"RBC", L"角ｸﾛｽ", L"単線PG:Cross", 4},
        {"elbow",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeElbowSymbol(r, 1, 0, 1, at, 30.0, 120.0, e[0], e[1], m, 2);
         },
         L"RBL", L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 2},
        {"reducer",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             // The last argument is the reducer kind. Kind 0 gives the plain RBHP prefix, and only
             // 0 to 3 are accepted.
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, at, 30.0, e[0], e[1], m, 0, 0, 0);
         },
         L"RBHP", L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", 2},
        {"stand elbow up",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             // The 0 just before the angle selects the upward elbow. With 2 in that place the same
             // maker uses RBSLD, the prefix of the separate downward maker in the last row.
             return DuctCore_MakeLevelSymbol(r, 1, 0, 1, 0, 30.0, at, e[0], e[1], m, 2);
         },
         L"RBSLU", L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 2},
        {"route joint",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeRoundJointSymbol(r, 1, 0, 1, at, 30.0, e[0], e[1], m, 2);
         },
         L"RB", L"角経路接続", L"単線PG:RtToRtParts", 2},
        {"offset",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeOffsetSymbol(r, 1, 0, 1, 1, at, 30.0, e[0], e[1], m, 0, 0);
         },
         L"RBMS", L"角S型", L"単線PG:SModel", 2},
        {"transition",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             // The 0 before the insertion point is the transition kind.
             return DuctCore_MakeTransitionSymbol(r, 1, 0, 1, 0, at, 30.0, e[0], e[1], m, 0, 0, 0);
         },
         L"RBVA", L"丸角変換", L"単線PG:SquareCircle", 2},
        {"riser tee down",
         [riserOption3](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) mutable {
             return DuctCore_MakeRiserDownSymbol(r, 1, 0, 0, 1, 1, at, 30.0, 210.0, 120.0, e[0],
                                                 e[1], e[2], m, 2, riserOption3, 0, 0, 0);
         },
         L"RBSTD", L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", 3},
        {"stand elbow down",
         [](Reference& r, int m, const Point3d& at, Point3d(&e)[4]) {
             return DuctCore_MakeInclineDownSymbol(r, 1, 0, 1, 30.0, at, e[0], e[1], m, 2, 1, 0, 0);
         },
         L"RBSLD", L"角立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", 2},
    };
}

class PlanSymbolMakers : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // Stops here if the base set-up failed, since the lines below need its drawing.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDE_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), STANDPIPE_LAYER));
        // The size texts sit in engine state shared between tests, so they are set again before
        // each one.
        duct::DuctEngine().sizeTexts = {L"400", L"200", L"250"};
    }
};

TEST_F(PlanSymbolMakers, EachMakesAFreshBlockFillsTheSlotAndHandsBackAFreeReference)
{
    // This kind selects the parameter list the writers fill: with 3, the text must land in
    // ductParaLists[3] and list 0 must stay empty.
    DuctCore_SetRouteAttrKind(3);
    for (const MakerCase& c : Makers()) {
        SCOPED_TRACE(c.what);
        // Without clearing, text left by the previous maker could satisfy the checks for one that
        // wrote nothing.
        for (auto& list : duct::DuctEngine().ductParaLists)
            list.clear();
        const std::size_t before = Definitions();
        Reference reference;
        Point3d ends[4];
        ASSERT_EQ(c.make(reference, 0, Point3d(500, 600, 70), ends), 0);
        ASSERT_TRUE(reference);
        EXPECT_EQ(Definitions(), before + 1);
        EXPECT_TRUE(IsCounterName(NameOf(*reference), c.prefix))
            << host::ToUtf8(NameOf(*reference));
        // The reference is not yet in any database. The unique_ptr still owns it, and adding it to
        // the drawing is left to the caller.
        EXPECT_EQ(reference->GetDatabase(), nullptr);
        EXPECT_TRUE(Near(reference->Position(), Point3d(500, 600, 70)));

        const host::StringList& slot = duct::DuctEngine().ductParaLists[3];
        // Fatal on purpose, because the next two checks index entries 0 and 1.
        ASSERT_GE(slot.size(), 2u);
        EXPECT_EQ(slot[0], c.partName);
        EXPECT_EQ(slot[1], c.program);
        EXPECT_TRUE(duct::DuctEngine().ductParaLists[0].empty());

        const auto drawn = DefinitionOf(*reference);
        EXPECT_FALSE(drawn.empty());
        // This holds for the stand duct too, although it hands back no arm ends.
        EXPECT_GE(OnLayer(KXCONECT_LAYER).size(), 1u);
    }
}

TEST_F(PlanSymbolMakers, TwoOfAKindGetTwoNames)
{
    for (const MakerCase& c : Makers()) {
        SCOPED_TRACE(c.what);
        Reference first, second;
        Point3d ends[4];
        // Both calls pass identical arguments, so a maker that looked up and reused an existing
        // definition would fail here.
        ASSERT_EQ(c.make(first, 0, Point3d(), ends), 0);
        ASSERT_EQ(c.make(second, 0, Point3d(), ends), 0);
        EXPECT_NE(NameOf(*first), NameOf(*second));
        EXPECT_NE(first->BlockRecordId(), second->BlockRecordId());
    }
}

TEST_F(PlanSymbolMakers, KindArgumentsChooseThePrefix)
{
    struct Case {
        const char* what;
        std::function<int(Reference&, Point3d (&)[4])> make;
        const wchar_t* prefix;
    };
    // Each row changes just the kind argument that matters for the prefix. Angles of 0, 180 and 90
    // and an insertion point at the origin keep the rest plain.
    const Case cases[] = {
        {"tee kind 1",
         [](Reference& r, Point3d(&e)[4]) {
             // The 1 after the 2 is the tee kind: 0 gives RBT, 1 gives RBTD and 5 gives RBTH.
             return DuctCore_MakeTeeSymbol(r, 1, 0, 1, {}, 0, 180, 90, e[0], e[1], e[2], 0, 2, 1, 0,
                                           0);
         },
         L"RBTD"},
        {"tee kind 5",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeTeeSymbol(r, 1, 0, 1, {}, 0, 180, 90, e[0], e[1], e[2], 0, 2, 5, 0,
                                           0);
         },
         L"RBTH"},
        {"reducer kind 1",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, {}, 0, e[0], e[1], 0, 0, 0, 1);
         },
         L"RBHPRR"},
        {"reducer kind 2",
         [](Reference& r, Point3d(&e)[4]) {
             // Kinds 1 and 2 share a prefix, so the name alone does not tell them apart.
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, {}, 0, e[0], e[1], 0, 0, 0, 2);
         },
         L"RBHPRR"},
        {"reducer kind 3",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, {}, 0, e[0], e[1], 0, 0, 0, 3);
         },
         L"RBHPHI"},
        {"stand elbow down",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeLevelSymbol(r, 1, 0, 1, 2, 0, {}, e[0], e[1], 0, 2);
         },
         L"RBSLD"},
        {"transition kind 1",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeTransitionSymbol(r, 1, 0, 1, 1, {}, 0, e[0], e[1], 0, 0, 0, 0);
         },
         L"RBVB"},
        {"transition kind 3",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeTransitionSymbol(r, 1, 0, 1, 3, {}, 0, e[0], e[1], 0, 0, 0, 0);
         },
         L"RBVD"},
        {"transition kind 7",
         [](Reference& r, Point3d(&e)[4]) {
             // Kind 7 gets the same prefix as kind 0, so an unlisted kind does not fail here as it
             // does for the reducer.
             return DuctCore_MakeTransitionSymbol(r, 1, 0, 1, 7, {}, 0, e[0], e[1], 0, 0, 0, 0);
         },
         L"RBVA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d ends[4];
        ASSERT_EQ(c.make(reference, ends), 0);
        EXPECT_TRUE(IsCounterName(NameOf(*reference), c.prefix))
            << host::ToUtf8(NameOf(*reference));
    }
}

TEST_F(PlanSymbolMakers, AReducerKindOutsideTheTableMakesNothing)
{
    // Counted first to show that a refused kind leaves no empty definition behind in the drawing.
    const std::size_t before = Definitions();
    Reference reference;
    // Recognisable values, so that a write to an arm end on the failing path would show.
    Point3d first(1, 1, 1), second(2, 2, 2);
    EXPECT_EQ(DuctCore_MakeHopperSymbol(reference, 1, 0, 1, 1, {}, 0, first, second, 0, 0, 0, 4),
              -1);
    // The values 4 and -1 lie just outside the accepted range 0 to 3, one on each side.
    EXPECT_EQ(DuctCore_MakeHopperSymbol(reference, 1, 0, 1, 1, {}, 0, first, second, 0, 0, 0, -1),
              -1);
    EXPECT_FALSE(reference);
    EXPECT_EQ(Definitions(), before);
    EXPECT_TRUE(Near(first, Point3d(1, 1, 1)));
}

TEST_F(PlanSymbolMakers, WithoutADrawingEveryMakerFailsAndLeavesItsReferenceAlone)
{
    // With no document open there is no drawing to hold a definition, so the makers must return -1
    // before they create a reference.
    host::DocumentManager::Get().CloseAll();
    for (const MakerCase& c : Makers()) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d ends[4];
        EXPECT_EQ(c.make(reference, 0, Point3d(), ends), -1);
        EXPECT_FALSE(reference);
    }
}

TEST_F(PlanSymbolMakers, ScaleByTheDisplayFactorInSingleLineOnly)
{
    struct Case {
        const char* what;
        int mode;
        double factor;
        double scale;
    };
    // A factor of 0 must give scale 1, since a scale of 0 would flatten the symbol to a point. In
    // mode 1 the factor of 2 is ignored even though the single-line symbol is what gets drawn.
    const Case cases[] = {
        {"single-line, factor 2", 0, 2.0, 2.0},
        {"single-line, factor 0", 0, 0.0, 1.0},
        {"double-line falling back to the single-line symbol", 1, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        UseDisplayFactor(c.factor);
        for (const MakerCase& m : Makers()) {
            SCOPED_TRACE(std::string(c.what) + ": " + m.what);
            Reference reference;
            Point3d ends[4];
            ASSERT_EQ(m.make(reference, c.mode, Point3d(), ends), 0);
            EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, c.scale);
            // The height is scaled along with the plan axes, so the scale stays uniform.
            EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, c.scale);
        }
    }
}

TEST_F(PlanSymbolMakers, ArmEndsAreTheSymbolsScaledAndMoved)
{
    UseDisplayFactor(2.0);
    Point3d blockEnds[2];
    // Drawing the same elbow straight into a block yields its arm ends in block units, without
    // scale or offset, as the basis for the expected values.
    std::vector<DrawnEntity> alone = DrawBlock([&](host::BlockRecord& record) {
        (void)DuctCore_DrawElbowSymbol(record, 1, 0, 1, 30.0, 120.0, blockEnds[0], blockEnds[1]);
    });
    Reference reference;
    Point3d ends[4];
    const Point3d at(1000, -500, 40);
    ASSERT_EQ(DuctCore_MakeElbowSymbol(reference, 1, 0, 1, at, 30.0, 120.0, ends[0], ends[1], 0, 2),
              0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Scale comes first, then the move: a block end at (10, 5) would return as (1020, -490,
        // 0). The height is 0 although the insertion point has 40.
        EXPECT_TRUE(
            Near(ends[i], Point3d(blockEnds[i].x * 2 + at.x, blockEnds[i].y * 2 + at.y, 0)));
    }
    // An equal entity count ties the maker's definition to the drawer called directly above.
    EXPECT_EQ(DefinitionOf(*reference).size(), alone.size());
}

TEST_F(PlanSymbolMakers, TheStandSquareTurnsByTheArmAndTheSingleLineAngleTogether)
{
    Reference reference;
    ASSERT_EQ(DuctCore_MakeStandSymbol(reference, 0, 1, 0, 2, 30.0, 45.0, 0.0, Point3d()), 0);
    // Only the single-line angle goes into the reference. The arm's 30 degrees are already in the
    // block geometry, so the two add up in the drawing.
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(45.0), 1e-12);
    const auto lines = OfKind(DefinitionOf(*reference), DrawnEntity::Kind::Line);
    // An empty list would let the loop below pass without checking an edge.
    ASSERT_FALSE(lines.empty());
    // Every edge of the square runs along 75 or 165 degrees in the drawing.
    for (const DrawnEntity& line : lines) {
        const double inBlockDeg =
            host::RadToDeg(std::atan2(line.b.y - line.a.y, line.b.x - line.a.x));
        // Adding 720 keeps the value positive for fmod without changing the remainder. An edge at
        // 30 gives 795 and one at 120 gives 885; both leave 75, so all four directions of a
        // square's edges meet in one check.
        const double drawnDeg = std::fmod(inBlockDeg + 45.0 + 720.0, 90.0);
        EXPECT_NEAR(drawnDeg, 75.0, 1e-6);
    }
    // In double-line the reference takes the double-line angle.
    ASSERT_EQ(DuctCore_MakeStandSymbol(reference, 1, 1, 0, 2, 30.0, 45.0, 60.0, Point3d()), 0);
    // The pointer still held the first reference when the maker was called again, so 60 rather
    // than 45 also shows that its content was replaced.
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(60.0), 1e-12);
}

TEST_F(PlanSymbolMakers, StandElbowKeepsRotationZeroAndTheJointTurnsInDoubleLineOnly)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Reference level, joint;
        Point3d ends[4];
        ASSERT_EQ(DuctCore_MakeLevelSymbol(level, 1, 0, 1, 0, 120.0, {}, ends[0], ends[1], mode, 2),
                  0);
        // The 120 degrees passed in never reach this reference's rotation, in either mode.
        EXPECT_DOUBLE_EQ(level->RotationRad(), 0.0);
        ASSERT_EQ(
            DuctCore_MakeRoundJointSymbol(joint, 1, 0, 1, {}, 120.0, ends[0], ends[1], mode, 2), 0);
        // In single-line the joint's reference stays unturned; in double-line it carries the whole
        // 120 degrees.
        EXPECT_NEAR(joint->RotationRad(), mode == 0 ? 0.0 : host::DegToRad(120.0), 1e-12);
    }
}

TEST_F(PlanSymbolMakers, TheSingleLineReducerPointsByTheSizeComparison)
{
    struct Case {
        const char* what;
        int shape;
        // Current and next values alternate: indexes 0 and 1 are the diameters, 2 and 3 the
        // widths, 4 and 5 the heights.
        double sizes[6];  // current and next diameter, width, height
        int notNarrowing;
    };
    // Rectangular sizes compare by area: 400 x 200 to 300 x 200 falls from 80000 to 60000 and
    // narrows. From 400 x 200 to 200 x 400 the area stays 80000, which counts as not narrowing
    // although the width halves. Equal diameters count the same way.
    const Case cases[] = {
        {"rectangular narrowing", 1, {0, 0, 400, 300, 200, 200}, 0},
        {"rectangular widening", 1, {0, 0, 300, 400, 200, 200}, 1},
        {"rectangular the same area", 1, {0, 0, 400, 200, 200, 400}, 1},
        {"round narrowing", 0, {300, 200, 0, 0, 0, 0}, 0},
        {"round the same", 0, {300, 300, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All six values are written for each row, zeros included, because the sizes persist
        // between calls and would otherwise carry over.
        for (int i = 0; i < 6; ++i)
            DuctCore_SetHopperSize(i, c.sizes[i]);
        // The expected ends come from the drawer given the correct flag. The maker below inserts
        // at the origin, so they compare without an offset.
        Point3d expected[2];
        (void)DrawBlock([&](host::BlockRecord& record) {
            (void)DuctCore_DrawHopperSymbol(record, c.shape, 0, 1, c.notNarrowing, 0.0, expected[0],
                                            expected[1], 0);
        });
        Reference reference;
        Point3d ends[4];
        // The caller's flag says the opposite; the single-line reducer follows the sizes.
        ASSERT_EQ(DuctCore_MakeHopperSymbol(reference, c.shape, 0, 1, 1 - c.notNarrowing, {}, 0.0,
                                            ends[0], ends[1], 0, 0, 0, 0),
                  0);
        EXPECT_TRUE(Near(ends[0], expected[0]));
        EXPECT_TRUE(Near(ends[1], expected[1]));
    }
}

TEST_F(PlanSymbolMakers, GeometryWithoutArmEndsHandsBackTheInsertionPoint)
{
    UseDisplayFactor(2.0);
    const Point3d at(300, 400, 0);
    // The first three ends start with distinct wrong values, so an end the maker failed to write
    // would not match the insertion point.
    Point3d ends[4] = {Point3d(9, 9, 9), Point3d(8, 8, 8), Point3d(7, 7, 7), Point3d()};
    Reference reference;
    int riserOption3 = 0;
    ASSERT_EQ(DuctCore_MakeRiserDownSymbol(reference, 1, 0, 0, 1, 1, at, 0, 180, 90, ends[0],
                                           ends[1], ends[2], 0, 2, riserOption3, 0, 0, 0),
              0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(ends[i], at)) << i;
    ASSERT_EQ(DuctCore_MakeInclineDownSymbol(reference, 1, 0, 1, 90.0, at, ends[0], ends[1], 0, 2,
                                             1, 0, 0),
              0);
    EXPECT_TRUE(Near(ends[0], at));
    EXPECT_TRUE(Near(ends[1], at));
    // The 90 degrees passed to the maker do not turn the reference.
    EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.0);
}

}  // namespace
}  // namespace tarvo::testing
