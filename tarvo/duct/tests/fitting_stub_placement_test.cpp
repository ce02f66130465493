// The fittings with a stub and an end piece: where the stub starts and ends in both drawing
// modes, where the end piece sits, where the joint goes, the tee a transition branches from and
// the table names of the main and end pieces.
#include "tarvo/duct/preview/fitting_stub_placement.h"

#include "placement_fixture.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

const Point3d kJoint(1000, 500, 0);
const Point3d kWest(0, 500, 0);
const Point3d kEast(2000, 500, 0);
const Point3d kNorth(1000, 1500, 0);
const Point3d kSouth(1000, -500, 0);

class FittingStubPlacement : public PlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlacementTest::SetUp());
        const double sizes[6] = {300, 200, 600, 400, 300, 250};
        for (int i = 0; i < 6; ++i)
            DuctCore_SetHopperSize(i, sizes[i]);
    }

    // Where the tee's third arm ends for these legs (the stub starts there in double-line
    // drawing).
    static Point3d TeeThirdArmEnd(int teeShape, int teeKind, int drawingMode)
    {
        std::unique_ptr<host::BlockReference> tee;
        Point3d e1, e2, e3;
        EXPECT_EQ(DuctCore_MakeTeeSymbol(tee, teeShape, 1, 0, kJoint, 180.0, 0.0, 90.0, e1, e2, e3,
                                         drawingMode, 0, teeKind, 0, 0),
                  0);
        return e3;
    }

    // The number after the key in the parameter list of the slot; NaN when absent.
    static double ParaNumber(int slot, const std::wstring& key)
    {
        for (const std::wstring& item : ParaList(slot))
            if (item.starts_with(key))
                return host::WtoF(item.substr(key.size()));
        return std::nan("");
    }

    static Point3d ElbowSecondArmEnd(int shape)
    {
        std::unique_ptr<host::BlockReference> elbow;
        Point3d e1, e2;
        EXPECT_EQ(DuctCore_MakeElbowSymbol(elbow, shape, 0, 0, kJoint, 180.0, 90.0, e1, e2, 0, 0),
                  0);
        return e2;
    }
};

TEST_F(FittingStubPlacement, JunctionWithReducerSingleLineStubAndJointMove)
{
    UseDisplayFactor(1.5);
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceJunctionWithReducer(slots, 1, 0, 0, joint, kWest, kEast, kNorth, ends,
                                                0, 0, 0, 0, &names),
              0);
    // Stub from 1.5 x 200 for 150 x 1.5 x 0.5 + 1.5 x 100.
    const Point3d start(1000, 800, 0);
    const Point3d end(1000, 800 + 262.5, 0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBTH")) << NameIn(slots, 0);
    EXPECT_TRUE(HoldsBlock(slots, 1, L"RT")) << NameIn(slots, 1);
    EXPECT_TRUE(Near(RefIn(slots, 1)->Position(), start));
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
    EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), end));
    EXPECT_FALSE(slots[3]) << "no stub line in single-line drawing";
    EXPECT_FALSE(slots[4]);
    EXPECT_TRUE(Near(joint, end));
    EXPECT_TRUE(Near(ends[2], start));
    EXPECT_EQ(names[0], L"直付分岐（ヒョットコ）.csv");
    EXPECT_EQ(names[2], L"拡大縮小.csv");
    EXPECT_FALSE(ParaList(0).empty());
    EXPECT_FALSE(ParaList(3).empty()) << "the reducer writes into slot 3";
}

TEST_F(FittingStubPlacement, JunctionWithReducerDoubleLineStubStartsAtTheArmEnd)
{
    const Point3d armEnd = TeeThirdArmEnd(1, 2, 1);
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceJunctionWithReducer(slots, 1, 1, 0, joint, kWest, kEast, kNorth, ends,
                                                1, 0, 2, 0, nullptr),
              0);
    const double reach = std::hypot(armEnd.x - kJoint.x, armEnd.y - kJoint.y);
    ASSERT_GT(reach, 1.0);
    const Point3d start(1000, 500 + reach, 0);
    // The stub runs half the reducer length estimated for the current sizes + 100.
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(1, 0, reducerLength, nullptr);
    EXPECT_GT(reducerLength, 0.0);
    const Point3d end(1000, 500 + reach + reducerLength * 0.5 + 100, 0);
    EXPECT_TRUE(HoldsBlock(slots, 1, L"RTM")) << NameIn(slots, 1);
    const auto* line = dynamic_cast<const host::Line*>(slots[3].get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Near(line->Start(), start));
    EXPECT_TRUE(Near(line->End(), end));
    EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), end));
    EXPECT_TRUE(Near(joint, end));
}

TEST_F(FittingStubPlacement, JunctionWithTransitionBranchesFromTheOtherShape)
{
    struct Case {
        const char* what;
        int shape;
        int useNextWidth;
        int teeKindAfter;
        const wchar_t* teePrefix;
        const wchar_t* teeTable;
        double length;  // from the joint to the transition, past half the transition
        const wchar_t* transitionTable;
    };
    const Case cases[] = {
        {"round duct", 0, 0, 1, L"RBTD", L"直付分岐（ヒョットコ）.csv", 100.0, L"角丸変形.csv"},
        {"round duct, next width", 0, 1, 1, L"RBTD", L"直付分岐（ヒョットコ）.csv", 200.0,
         L"角丸変形.csv"},
        {"rectangular duct", 1, 0, 0, L"RBT", L"Ｔ字管.csv", 100.0, L"丸角変形.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctCore_ClearParaLists();
        duct::PreviewSlots slots;
        duct::ArmEnds ends;
        duct::PieceTableNames names;
        Point3d joint = kJoint;
        int teeKind = 0;
        EXPECT_EQ(
            DuctCore_PlaceJunctionWithTransition(slots, c.shape, 0, 0, joint, kWest, kEast, kNorth,
                                                 ends, 0, 0, teeKind, 0, 0, c.useNextWidth, &names),
            0);
        EXPECT_EQ(teeKind, c.teeKindAfter);
        EXPECT_TRUE(HoldsBlock(slots, 0, c.teePrefix)) << NameIn(slots, 0);
        EXPECT_EQ(names[0], c.teeTable);
        // Half the transition length estimated for the current sizes goes before the rest.
        double transitionLength = 0.0;
        (void)DuctCore_CalcSquareCircleLength(c.shape, 0, transitionLength);
        EXPECT_GT(transitionLength, 0.0);
        const Point3d at(1000, 500 + transitionLength * 0.5 + c.length, 0);
        EXPECT_TRUE(HoldsBlock(slots, 2, L"RBVA")) << NameIn(slots, 2);
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), at));
        EXPECT_TRUE(Near(joint, at));
        EXPECT_EQ(names[2], c.transitionTable);
        // The stub runs the same length from the tee's third arm end in both modes.
        EXPECT_TRUE(HoldsBlock(slots, 1, L"RT")) << NameIn(slots, 1);
    }
}

TEST_F(FittingStubPlacement, CrossWithReducerKeepsTheJointAndPutsTheReducerThere)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceCrossWithReducer(slots, 1, 0, 0, joint, kWest, kEast, kSouth, kNorth,
                                             ends, 1, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBC")) << NameIn(slots, 0);
    // A symbol length out on the fourth leg in double-line drawing too, then half the reducer
    // length estimated for the current sizes + 100.
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(1, 0, reducerLength, nullptr);
    EXPECT_GT(reducerLength, 0.0);
    const auto* line = dynamic_cast<const host::Line*>(slots[3].get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Near(line->Start(), Point3d(1000, 700, 0)));
    EXPECT_TRUE(Near(line->End(), Point3d(1000, 800 + reducerLength * 0.5, 0)));
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
    EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), kJoint));
    EXPECT_TRUE(Near(joint, kJoint));
    EXPECT_EQ(names[0], L"３方分岐.csv");
    EXPECT_EQ(names[2], L"拡大縮小.csv");
}

TEST_F(FittingStubPlacement, CrossWithTransitionMovesTheJointToTheStubsEnd)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceCrossWithTransition(slots, 1, 0, 0, joint, kWest, kEast, kSouth, kNorth,
                                                ends, 0, 0, 0, &names),
              0);
    // 200 out, then the transition's 200 x 0.5 + 100.
    const Point3d end(1000, 900, 0);
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBVA")) << NameIn(slots, 2);
    EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), end));
    EXPECT_TRUE(Near(joint, end));
    EXPECT_EQ(names[2], L"丸角変形.csv");
}

TEST_F(FittingStubPlacement, ElbowFamiliesEndPieceAndJoint)
{
    struct Case {
        const char* what;
        std::function<int(duct::PreviewSlots&, Point3d&, duct::PieceTableNames&)> place;
        const wchar_t* endPrefix;
        const wchar_t* endTable;
        bool jointMoves;
    };
    const Case cases[] = {
        {"reducer",
         [](duct::PreviewSlots& s, Point3d& j, duct::PieceTableNames& n) {
             duct::ArmEnds e;
             return DuctCore_PlaceElbowWithReducer(s, 1, 0, 0, j, kWest, kNorth, e, 0, 0, nullptr,
                                                   &n);
         },
         L"RBHPHI", L"拡大縮小.csv", false},
        {"offset",
         [](duct::PreviewSlots& s, Point3d& j, duct::PieceTableNames& n) {
             duct::ArmEnds e;
             return DuctCore_PlaceElbowWithOffset(s, 1, 0, 0, j, kWest, kNorth, e, 0, 0, nullptr,
                                                  &n);
         },
         L"RBMS", L"Ｓ形（垂直）.csv", false},
        {"transition",
         [](duct::PreviewSlots& s, Point3d& j, duct::PieceTableNames& n) {
             duct::ArmEnds e;
             return DuctCore_PlaceElbowWithTransition(s, 1, 0, 0, j, kWest, kNorth, e, 0, 0, 0, &n);
         },
         L"RBVA", L"丸角変形.csv", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::PreviewSlots slots;
        duct::PieceTableNames names;
        Point3d joint = kJoint;
        EXPECT_EQ(c.place(slots, joint, names), 0);
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RBL")) << NameIn(slots, 0);
        EXPECT_EQ(names[0], L"エルボ９０゜.csv");
        // 200 out on the second leg, then 150 (200 for a transition) x 0.5 + 100.
        const double length = c.endPrefix == std::wstring(L"RBVA") ? 200.0 : 175.0;
        const Point3d end(1000, 700 + length, 0);
        EXPECT_TRUE(HoldsBlock(slots, 2, c.endPrefix)) << NameIn(slots, 2);
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), end));
        EXPECT_EQ(names[2], c.endTable);
        EXPECT_TRUE(Near(joint, c.jointMoves ? end : kJoint));
    }
}

TEST_F(FittingStubPlacement, ElbowWithTransitionIsTheOtherShapeNamedByTheDucts)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    Point3d joint = kJoint;
    // Material 1 would give the plain elbow table of a round duct: the name is the rectangular
    // one all the same.
    EXPECT_EQ(DuctCore_PlaceElbowWithTransition(slots, 1, 0, 0, joint, kWest, kNorth, ends, 0, 1, 0,
                                                &names),
              0);
    EXPECT_EQ(names[0], L"エルボ９０゜.csv");
    ASSERT_FALSE(ParaList(0).empty());
    EXPECT_EQ(ParaList(0)[0].substr(0, 1), L"丸") << host::ToUtf8(ParaList(0)[0]);
}

TEST_F(FittingStubPlacement, DisplayFactorZeroPlacesAsUnscaledSymbols)
{
    UseDisplayFactor(0.0);
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceJunctionWithReducer(slots, 1, 0, 0, joint, kWest, kEast, kNorth, ends,
                                                0, 0, 0, 0, nullptr),
              0);
    EXPECT_TRUE(Near(RefIn(slots, 1)->Position(), Point3d(1000, 700, 0)));
    EXPECT_TRUE(Near(joint, Point3d(1000, 875, 0)));
}

TEST_F(FittingStubPlacement, ShiftedElbowWithoutSwitchesPutsTheReducerAtTheStubsEnd)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    Point3d joint = kJoint;
    EXPECT_EQ(DuctCore_PlaceShiftedElbowWithReducer(slots, 1, 0, 0, joint, kWest, kNorth, ends, 0,
                                                    0, 1, nullptr, &names),
              0);
    EXPECT_TRUE(Near(RefIn(slots, 0)->Position(), kJoint));
    // A rectangular duct's stub runs 150 x 0.5 without the 100.
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
    EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), Point3d(1000, 775, 0)));
    EXPECT_TRUE(Near(joint, kJoint));
    EXPECT_EQ(names[2], L"拡大縮小.csv");
}

TEST_F(FittingStubPlacement, ShiftedElbowSideShiftMovesTheReducerByHalfTheWidthStep)
{
    const Point3d armEnd = ElbowSecondArmEnd(1);
    struct Case {
        const char* what;
        bool reverseSide;
        int branchStyle;
        double sideDeg;  // the sideways move of the arm end; 0 none
        double reducerDeg;
        int reducerSide;
    };
    const Case cases[] = {
        {"style 1", false, 1, 180.0, 90.0, 1},
        {"style 2", false, 2, 0.0, 90.0, 2},
        {"style 0", false, 0, -1.0, 90.0, 0},
        {"style 1, reverse side", true, 1, 180.0, 270.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::PreviewSlots slots;
        duct::ArmEnds ends;
        Point3d joint = kJoint;
        EXPECT_EQ(duct::PlaceShiftedElbowWithReducer(
                      slots, 1, 0, 0, joint, kWest, kNorth, ends, 0, 0, c.branchStyle, nullptr,
                      duct::LevelChangeContext{.sideShift = true, .reverseSide = c.reverseSide}, nullptr),
                  0);
        // Current width 600 over next 400: 100 sideways, then the 75 of the stub along the leg.
        const Point3d base = c.sideDeg < 0.0 ? armEnd : Along(armEnd, c.sideDeg, 100.0);
        const Point3d expected = Along(base, 90.0, 75.0);
        const host::BlockReference* reducer = RefIn(slots, 2);
        ASSERT_NE(reducer, nullptr);
        EXPECT_TRUE(Near(reducer->Position(), expected));
        EXPECT_NEAR(ParaNumber(3, L"ARM1:"), c.reducerDeg, 1e-6);
        EXPECT_EQ(ParaNumber(3, L"HFLG:"), c.reducerSide);
    }
}

}  // namespace
}  // namespace tarvo::testing
