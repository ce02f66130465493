// The 45-degree elbow, junction, cross and corner placements: the pieces in their slots, the tee
// kind a rectangular junction is given, the rounding of the leg directions, the cross's fourth
// arm and where the corner's candidate pieces sit.
#include "tarvo/duct/preview/route_point_symbols.h"

#include "kxcomn/data/points_angles.h"
#include "placement_fixture.h"
#include "tarvo/duct/preview/placement_steps.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

class RoutePointSymbols : public PlacementTest {};

// The joint lies off the origin and its x differs from its y, so a position computed from the
// origin, or with x and y swapped, fails the expectations below.
const Point3d kJoint(1000, 500, 0);

TEST_F(RoutePointSymbols, JunctionTeeKindFollowsShapeAndJunctionChoice)
{
    struct Case {
        const char* what;
        int shape;
        int junctionShape;
        int teeKind;
        const wchar_t* prefix;
        const wchar_t* table;
    };
    // The tee kind counts differently in each group: a direct rectangular junction gives the same
    // block and table for both kinds, a forked one changes only the block (RBT to RBTD), and a
    // round one changes the block and the table.
    const Case cases[] = {
        {"rectangular direct, kind 0", 1, 0, 0, L"RBTH", L"直付分岐（ヒョットコ）.csv"},
        {"rectangular direct, kind 1", 1, 0, 1, L"RBTH", L"直付分岐（ヒョットコ）.csv"},
        {"rectangular forked, kind 0", 1, 1, 0, L"RBT", L"片側分岐.csv"},
        {"rectangular forked, kind 1", 1, 1, 1, L"RBTD", L"片側分岐.csv"},
        {"round, kind 0", 0, 0, 0, L"RBT", L"Ｔ字管.csv"},
        {"round, kind 1", 0, 0, 1, L"RBTD", L"Ｔカラー（ドン付）.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::PreviewSlots slots;
        duct::ArmEnds ends;
        duct::PieceTableNames names;
        EXPECT_EQ(
            DuctCore_MakeJunctionSymbol(slots, c.shape, c.junctionShape, 0, Point3d(0, 500, 0),
                                        kJoint, Point3d(2000, 500, 0), Point3d(1000, 1500, 0), ends,
                                        0, 0, c.teeKind, 0, 0, &names),
            0);
        EXPECT_TRUE(HoldsBlock(slots, 0, c.prefix)) << NameIn(slots, 0);
        EXPECT_EQ(names[0], c.table);
        // A junction is a single piece, so slot 1 and up must stay empty whichever kind was
        // chosen.
        for (int slot = 1; slot < duct::kPreviewSlotCount; ++slot)
            EXPECT_FALSE(slots[static_cast<std::size_t>(slot)]);
        EXPECT_FALSE(ParaList(0).empty());
    }
}

TEST_F(RoutePointSymbols, LegDirectionsAreRoundedByRoutine)
{
    // A leg at 359.6 degrees: 360 in the junction and corner routines, 359.6 in the 45-degree
    // elbow, unrounded in the cross.
    const Point3d leg = Along(kJoint, 359.6, 1000);
    const Point3d straight = Along(kJoint, 180.0, 1000);
    const Point3d up = Along(kJoint, 90.0, 1000);
    duct::PreviewSlots slots;
    duct::ArmEnds ends;

    // The slanted leg is passed right after the joint, which makes its arm end ends[1], here and
    // in the corner call below.
    ASSERT_EQ(DuctCore_MakeJunctionSymbol(slots, 1, 1, 0, straight, kJoint, leg, up, ends, 0, 0, 0,
                                          0, 0, nullptr),
              0);
    // The tolerance tells 360 from 359.6: unrounded, an arm of length 100 would end about 0.7
    // below the joint's y.
    EXPECT_NEAR(ends[1].y, kJoint.y, 1e-6) << "junction arm at 360";
    // An arm pointing to 180 degrees, or one of no length, would also keep the joint's y; only the
    // larger x shows that it points right.
    EXPECT_GT(ends[1].x, kJoint.x);

    ASSERT_EQ(DuctCore_MakeCornerSymbols(slots, 1, 0, 0, up, kJoint, leg, ends, 0, 0, nullptr), 0);
    EXPECT_NEAR(ends[1].y, kJoint.y, 1e-6) << "corner elbow arm at 360";

    ASSERT_EQ(
        DuctCore_PlaceElbow45Symbol(slots, 1, 0, 0, straight, kJoint, leg, ends, 0, 0, nullptr), 0);
    // The elbow's angle is read from its parameter text instead of ends. The search is for the
    // exact string, so the angle must appear with six decimals and no rounding.
    const host::StringList& list = ParaList(0);
    EXPECT_NE(std::find(list.begin(), list.end(), L"ARM2:359.600000"), list.end())
        << "45-degree elbow arm";
}

TEST_F(RoutePointSymbols, CrossFourthArmIsSquareToTheThird)
{
    struct Case {
        double thirdDeg;
        double fourthDeg;
    };
    // The expected angle is the third leg's direction plus 90, brought back below 360: 90 gives
    // 180, 300 gives 390 and so 30, 270 gives 360 and so 0.
    for (const Case c : {Case{90.0, 180.0}, Case{300.0, 30.0}, Case{270.0, 0.0}}) {
        SCOPED_TRACE(c.thirdDeg);
        duct::PreviewSlots slots;
        duct::ArmEnds ends;
        duct::PieceTableNames names;
        // The fourth leg point lies anywhere; it is not read.
        EXPECT_EQ(DuctCore_PlaceCrossSymbol(
                      slots, 1, 0, 0, Along(kJoint, 0.0, 800), kJoint, Along(kJoint, 200.0, 800),
                      Along(kJoint, c.thirdDeg, 800), Along(kJoint, 45.0, 800), ends, 0, 0, &names),
                  0);
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RBC")) << NameIn(slots, 0);
        // The comparison is between plain numbers, so in the 270 case a reading just under 360
        // would fail against 0. The fourth point passed in, at 45 degrees, matches none of the
        // expected angles.
        EXPECT_NEAR(RootComn_Get2PointAngle(ends[3], kJoint), c.fourthDeg, 1e-6);
        EXPECT_EQ(names[0], L"３方分岐.csv");
    }
}

TEST_F(RoutePointSymbols, RectangularCornerPlacesReducerAndHalvesOnTheSecondLeg)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    // This is 700 straight up from the joint, at (1000, 1200), far enough away to tell pieces
    // placed on the leg point from the elbow at the joint.
    const Point3d second = Along(kJoint, 90.0, 700);
    EXPECT_EQ(DuctCore_MakeCornerSymbols(slots, 1, 0, 0, Along(kJoint, 180.0, 900), kJoint, second,
                                         ends, 0, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBL")) << NameIn(slots, 0);
    EXPECT_TRUE(HoldsBlock(slots, 1, L"RBHPRR")) << NameIn(slots, 1);
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RB45L")) << NameIn(slots, 2);
    EXPECT_TRUE(HoldsBlock(slots, 3, L"RB45L")) << NameIn(slots, 3);
    // A corner fills slots 0 to 3 only.
    EXPECT_FALSE(slots[4]);
    EXPECT_TRUE(Near(RefIn(slots, 0)->Position(), kJoint));
    // The reducer and both halves share one position, the second leg's own point; only the elbow
    // in slot 0 stands at the joint.
    for (int slot = 1; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Near(RefIn(slots, slot)->Position(), second));
        EXPECT_FALSE(ParaList(slot).empty());
    }
    EXPECT_EQ(names[0], L"エルボ９０゜.csv");
    EXPECT_EQ(names[1], L"拡大縮小.csv");
    // Both halves are RB45L blocks, yet their table is the 90-degree elbow's, the same as slot 0.
    // The 45-degree elbow routine names a different table for the same block prefix.
    EXPECT_EQ(names[2], L"エルボ９０゜.csv");
    EXPECT_EQ(names[3], L"エルボ９０゜.csv");
}

TEST_F(RoutePointSymbols, RoundCornerJointPieceSitsFifteenFromTheJointWhateverTheFactor)
{
    for (const double factor : {1.0, 2.5}) {
        SCOPED_TRACE(factor);
        UseDisplayFactor(factor);
        duct::PreviewSlots slots;
        duct::ArmEnds ends;
        duct::PieceTableNames names;
        EXPECT_EQ(DuctCore_MakeCornerSymbols(slots, 0, 0, 0, Along(kJoint, 0.0, 900), kJoint,
                                             Along(kJoint, 225.0, 600), ends, 0, 1, &names),
                  0);
        EXPECT_TRUE(HoldsBlock(slots, 1, L"RB")) << NameIn(slots, 1);
        // The distance is a fixed 15, independent of the leg's length of 600: at 225 degrees that
        // is about (989.39, 489.39). Scaled by the factor 2.5 it would be 37.5 and the positions
        // would not match.
        const Point3d at = Along(kJoint, 225.0, 15.0);
        EXPECT_TRUE(Near(RefIn(slots, 1)->Position(), at));
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), at));
        EXPECT_TRUE(Near(RefIn(slots, 3)->Position(), at));
        EXPECT_EQ(names[1], L"経路接続.csv");
        // Material 1: the plain elbow table of round ducts.
        EXPECT_EQ(names[0], L"エルボ.csv");
    }
}

TEST_F(RoutePointSymbols, CornerWithoutNamesGivesTheReducerMakersResult)
{
    duct::PreviewSlots slots;
    duct::ArmEnds ends;
    // The table names are optional. With a null pointer the corner must still return 0 and place
    // its pieces, the reducer in slot 1 included.
    EXPECT_EQ(DuctCore_MakeCornerSymbols(slots, 1, 0, 0, Along(kJoint, 180.0, 900), kJoint,
                                         Along(kJoint, 90.0, 700), ends, 0, 0, nullptr),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 1, L"RBHPRR"));
}

TEST_F(RoutePointSymbols, Elbow45FillsSlotZeroAndItsTableName)
{
    duct::PreviewSlots slots;
    // The slot owns this leftover line. The elbow fills only slot 0, so without clearing, the line
    // would remain and look like a piece of this call.
    slots[2] = std::make_unique<host::Line>();
    duct::ArmEnds ends;
    duct::PieceTableNames names;
    // The run arrives from 180 degrees, heading towards 0, and leaves at 45, so the bend is 45
    // degrees.
    EXPECT_EQ(DuctCore_PlaceElbow45Symbol(slots, 1, 0, 0, Along(kJoint, 180.0, 900), kJoint,
                                          Along(kJoint, 45.0, 900), ends, 0, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RB45L")) << NameIn(slots, 0);
    EXPECT_FALSE(slots[2]) << "outputs are cleared first";
    EXPECT_EQ(names[0], L"エルボ４５゜.csv");
}

}  // namespace
}  // namespace tarvo::testing
