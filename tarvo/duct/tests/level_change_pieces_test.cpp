// The level-change pieces of a route point: the incline on one leg, the corner with its incline
// elbows and reducer, the junctions with their riser tee or tee, stub and incline elbows.
#include "tarvo/duct/preview/level_change_pieces.h"

#include "placement_fixture.h"
#include "tarvo/duct/preview/level_change_context.h"

#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Away from the origin, so a piece left at (0, 0, 0) cannot pass for one placed at the joint.
const Point3d kJoint(3000.0, 2000.0, 0.0);

// The piece makers share one calling pattern: they fill a slot array with the preview entities,
// write the arm ends, and write table names under the same index as the slot. The tests read a
// slot's block name to see which symbol was made, and its position to see where. Sizes reach the
// makers through the hopper sizes, which are set before the call.
class LevelChangePieces : public PlacementTest {
protected:
    // The names of the definitions in the drawing that begin with prefix.
    std::vector<std::wstring> DefinitionsNamed(const std::wstring& prefix)
    {
        // Looks at the block table itself, not at the slots, so it also finds definitions whose
        // entity has been dropped.
        std::vector<std::wstring> found;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            // A record that does not open is passed over; the test must come before Name() is
            // called on it.
            if (record && IsCounterName(record->Name(), prefix))
                found.push_back(record->Name());
        }
        return found;
    }

    // Fills indices 2 to 5 as pairs, current then next: width in 2 and 3, height in 4 and 5.
    // Indices 0 and 1 are left alone.
    static void SetSizes(double width, double nextWidth, double height, double nextHeight)
    {
        DuctCore_SetHopperSize(2, width);
        DuctCore_SetHopperSize(3, nextWidth);
        DuctCore_SetHopperSize(4, height);
        DuctCore_SetHopperSize(5, nextHeight);
    }
};

TEST_F(LevelChangePieces, InclinePutsItsSingleLineElbowsBeyondTheThirtyPiece)
{
    // With a factor of 1, a position that ignored the factor would look right. At 2 the elbows
    // belong at 30 + 2 x 200 = 430 along the leg, against 230 without it.
    UseDisplayFactor(2.0);
    struct Case {
        const char* name;
        int descending;
        int drawingMode;
    };
    const Case cases[] = {{"descending, single-line", 1, 0},
                          {"ascending, single-line", 0, 0},
                          {"descending, double-line drawing", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        const Point3d leg = Along(kJoint, 30.0, 1000);
        EXPECT_EQ(DuctCore_PlaceLevelChange(slots, 1, 0, 0, c.descending, 1, kJoint, leg, ends,
                                            c.drawingMode, 0, &names),
                  0);
        // The same three blocks sit in the same slots for both directions and both drawing modes;
        // descending does not exchange slots 1 and 2 here.
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RT")) << NameIn(slots, 0);
        EXPECT_TRUE(HoldsBlock(slots, 1, L"RBSLU")) << NameIn(slots, 1);
        EXPECT_TRUE(HoldsBlock(slots, 2, L"RBSLD")) << NameIn(slots, 2);
        EXPECT_FALSE(slots[3]);
        EXPECT_FALSE(slots[4]);
        EXPECT_TRUE(Near(ends[0], kJoint));
        // The straight piece is 30 long although the leg runs to 1000; its ends are the first two
        // arm ends.
        EXPECT_TRUE(Near(ends[1], Along(kJoint, 30.0, 30)));
        // Display factor x symbol length beyond the straight piece, and scaled as single-line
        // symbols are whatever the drawing mode.
        const Point3d elbowPoint = Along(kJoint, 30.0, 30 + 2.0 * 200);
        for (int slot = 1; slot <= 2; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(Near(RefIn(slots, slot)->Position(), elbowPoint));
            EXPECT_NEAR(RefIn(slots, slot)->ScaleFactors().sx, 2.0, 1e-9);
        }
        // The straight piece in slot 0 gets no table name; the two elbows share one.
        EXPECT_TRUE(names[0].empty());
        EXPECT_EQ(names[1], L"エルボ９０゜.csv");
        EXPECT_EQ(names[2], L"エルボ９０゜.csv");
    }
}

// Without the incline a single elbow symbol is made. The slots are the other way round from the
// incline test: here slot 1 takes RBSLD and slot 2 takes RBSLU, so code reading a slot must not
// assume its block.
TEST_F(LevelChangePieces, InPlaceChangeMakesOneSymbolByDirection)
{
    struct Case {
        int descending;
        int slot;
        const wchar_t* prefix;
    };
    for (const Case c : {Case{1, 1, L"RBSLD"}, Case{0, 2, L"RBSLU"}}) {
        SCOPED_TRACE(c.descending);
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        EXPECT_EQ(DuctCore_MakeInclinePieces(slots, 1, 0, 0, c.descending, 0, kJoint,
                                             Along(kJoint, 0.0, 500), ends, 0, 0, &names),
                  0);
        // Walks the whole array, so a second piece or a stray table name in another slot fails the
        // test as well.
        for (int slot = 0; slot < duct::kPreviewSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            if (slot == c.slot) {
                EXPECT_TRUE(HoldsBlock(slots, slot, c.prefix)) << NameIn(slots, slot);
                EXPECT_FALSE(names[slot].empty());
            } else {
                EXPECT_FALSE(slots[slot]);
                EXPECT_TRUE(names[slot].empty());
            }
        }
    }
}

// Checks the direction choice on its own, without placing entities. Each expected angle is a leg's
// own direction or that leg turned back by 180 degrees: 190 is 10 + 180, 280 is 100 + 180 and 235
// is 55 + 180.
TEST_F(LevelChangePieces, CornerElbowDirectionsFollowTheSwitchesShapeAndLegs)
{
    // Legs at 10 (alpha) and 100 (beta) degrees, square; 10 and 55 oblique.
    struct Case {
        const char* name;
        int shape;
        double beta;
        bool reverse, swap;
        int kind;
        double downUp, downDown;  // descending: upward / downward elbow
    };
    // In the oblique rectangular rows both elbows lie on one leg, pointing opposite ways: the
    // second leg with the reverse switch (55 and 235), the first without it (190 and 10). The
    // square rectangular rows give 100 and 10 with or without the switch. For round ducts the kind
    // matters: 4 uses the legs as they are, while 5 turns both back unless the swap switch is set.
    const Case cases[] = {
        {"reverse, round, kind 4", 0, 100, true, false, 4, 100, 10},
        {"reverse, round, other kind", 0, 100, true, false, 5, 280, 190},
        {"reverse, rectangular, oblique", 1, 55, true, false, 4, 55, 235},
        {"reverse, rectangular, square", 1, 100, true, false, 4, 100, 10},
        {"round, swap switch", 0, 100, false, true, 5, 100, 10},
        {"round, kind 4", 0, 100, false, false, 4, 10, 100},
        {"round, other kind", 0, 100, false, false, 5, 280, 190},
        {"rectangular, oblique", 1, 55, false, false, 4, 190, 10},
        {"rectangular, square", 1, 100, false, false, 4, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::LevelChangeContext context;
        context.reverseSide = c.reverse;
        context.swap = c.swap;
        context.routePointKind = c.kind;
        const auto down = duct::CornerInclineDirections(c.shape, true, 10.0, c.beta, context);
        EXPECT_DOUBLE_EQ(down.upDeg, c.downUp);
        EXPECT_DOUBLE_EQ(down.downDeg, c.downDown);
        // Ascending gives the same two angles with the elbows exchanged, so the table needs to
        // hold the descending pair only.
        const auto up = duct::CornerInclineDirections(c.shape, false, 10.0, c.beta, context);
        EXPECT_DOUBLE_EQ(up.upDeg, c.downDown);
        EXPECT_DOUBLE_EQ(up.downDeg, c.downUp);
    }
}

// Only a rectangular corner that is not square pushes its joint along the second leg. The caller
// has to go on with the joint it gets back, because the incline elbows are placed there.
TEST_F(LevelChangePieces, ObliqueRectangularCornerMovesTheJointSquareOneDoesNot)
{
    struct Case {
        const char* name;
        int shape;
        double secondDeg;
        int moved;
    };
    const Case cases[] = {{"45 degrees", 1, 45.0, 1},
                          {"90 degrees", 1, 90.0, 0},
                          {"round at 45 degrees", 0, 45.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        // The joint is passed by reference and may be rewritten, so a copy goes in and kJoint
        // stays the base for legs and expected points.
        Point3d joint = kJoint;
        // Neither valid answer, so a 0 below shows that the call wrote the flag.
        int moved = -1;
        EXPECT_EQ(DuctCore_MakeTwoLegPieces(slots, c.shape, 0, 0, 1, moved, joint,
                                            Along(kJoint, 0.0, 1000),
                                            Along(kJoint, c.secondDeg, 1000), ends, 0, 0, 0, {},
                                            &names),
                  0);
        EXPECT_EQ(moved, c.moved);
        // Single-line drawing: twice display factor x symbol length along the second leg.
        const Point3d expected = c.moved ? Along(kJoint, c.secondDeg, 400) : kJoint;
        EXPECT_TRUE(Near(joint, expected));
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RBL")) << NameIn(slots, 0);
        EXPECT_TRUE(HoldsBlock(slots, 1, L"RBSLU")) << NameIn(slots, 1);
        EXPECT_TRUE(HoldsBlock(slots, 2, L"RBSLD")) << NameIn(slots, 2);
        // Both incline elbows share one point, the joint as it stands after the call.
        EXPECT_TRUE(Near(RefIn(slots, 1)->Position(), expected));
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), expected));
        EXPECT_FALSE(slots[3]);  // no side shift: no reducer
        EXPECT_FALSE(names[0].empty());
    }
}

TEST_F(LevelChangePieces, CornerKeepsOnlyTheElbowOfTheCornerSymbols)
{
    // Counted before the call because the drawing may already hold definitions; the check is on
    // the difference.
    const std::size_t before = Definitions();
    duct::PreviewSlots slots;
    duct::LevelArmEnds ends{};
    int moved = 0;
    Point3d joint = kJoint;
    (void)DuctCore_MakeTwoLegPieces(slots, 1, 0, 0, 0, moved, joint, Along(kJoint, 180.0, 900),
                                    Along(kJoint, 90.0, 700), ends, 0, 0, 0, {}, nullptr);
    // The elbow and the two incline elbows; the reducer and the two 45-degree halves the corner
    // symbols made beside the elbow are gone with their definitions.
    EXPECT_EQ(Definitions(), before + 3);
    // The total alone could match with the wrong definitions left, so the leftovers are also
    // looked up by name, and the elbow must be there exactly once.
    EXPECT_TRUE(DefinitionsNamed(L"RBHPRR").empty());
    EXPECT_TRUE(DefinitionsNamed(L"RB45L").empty());
    EXPECT_EQ(DefinitionsNamed(L"RBL").size(), 1u);
}

// A reducer needs three things together: the side-shift switch, a rectangular shape, and a next
// width or next height that differs from the current one. The rows break one condition at a time,
// and slot 3 with its table name must then stay empty.
TEST_F(LevelChangePieces, CornerReducerOnlyWhenTheSizeChangesWithTheSideShiftSwitch)
{
    struct Case {
        const char* name;
        bool sideShift, reverseSide;
        int shape;
        double nextWidth, nextHeight;
        bool reducer;
        double distance;  // from the joint along the upward elbow's direction
    };
    // Single-line drawing: half the default reducer symbol length (150), or with the reverse
    // side display factor x symbol length.
    const Case cases[] = {
        {"sizes unchanged", true, false, 1, 400, 200, false, 0},
        {"next width differs", true, false, 1, 300, 200, true, 75},
        {"next height differs", true, false, 1, 400, 150, true, 75},
        {"reverse side", true, true, 1, 300, 200, true, 200},
        {"switch off", false, false, 1, 300, 200, false, 0},
        {"round duct", true, false, 0, 300, 200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, since the sizes are kept between calls and would otherwise carry over
        // from the previous row.
        SetSizes(400, c.nextWidth, 200, c.nextHeight);
        duct::LevelChangeContext context;
        context.sideShift = c.sideShift;
        context.reverseSide = c.reverseSide;
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        int moved = 0;
        Point3d joint = kJoint;
        (void)DuctCore_MakeTwoLegPieces(slots, c.shape, 0, 0, 1, moved, joint,
                                        Along(kJoint, 180.0, 900), Along(kJoint, 90.0, 700), ends,
                                        0, 0, 1, context, &names);
        // Compares with the expected flag rather than asserting true, so the same line catches a
        // missing reducer and an unwanted one.
        EXPECT_EQ(HoldsBlock(slots, 3, L"RBHP"), c.reducer) << NameIn(slots, 3);
        EXPECT_EQ(names[3].empty(), !c.reducer);
        // Descending, the upward elbow's direction for these square legs is the second leg.
        if (c.reducer) {
            // The legs at 180 and 90 degrees are square, and for a square rectangular corner the
            // upward elbow follows the second leg with or without the reverse side. That is why 90
            // serves both rows with a reducer position.
            EXPECT_TRUE(Near(RefIn(slots, 3)->Position(), Along(kJoint, 90.0, c.distance)));
        }
    }
}

// Branch style 3 keeps the joint where it was in the three-leg maker, but the riser-junction maker
// moves it whatever the style. The pieces are the same in both cases: tee, stub and two incline
// elbows.
TEST_F(LevelChangePieces, RectangularJunctionMovesToTheStubEndUnlessBranchStyleIsThree)
{
    struct Case {
        const char* name;
        int branchStyle;
        bool riserJunction;
        bool moves;
    };
    const Case cases[] = {{"style 0", 0, false, true},
                          {"style 3", 3, false, false},
                          {"riser junction, style 3", 3, true, true}};
    // Tee reach + 100 + elbow reach, each display factor x symbol length.
    const double stub = 200 + 100 + 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        // Taken fresh for each case; a joint moved by the previous row would shift the next one.
        Point3d joint = kJoint;
        const Point3d p1 = Along(kJoint, 180.0, 900), p2 = Along(kJoint, 0.0, 900),
                      p3 = Along(kJoint, 90.0, 900);
        // The riser-junction maker takes no context, so a context cannot influence that path.
        if (c.riserJunction)
            (void)DuctCore_PlaceRiserJunctionPieces(slots, 1, 0, 0, 1, joint, p1, p2, p3, ends, 0,
                                                    0, 0, c.branchStyle, &names);
        else
            (void)DuctCore_MakeThreeLegPieces(slots, 1, 0, 0, 1, joint, p1, p2, p3, ends, 0, 0, 0,
                                              c.branchStyle, {}, &names);
        const Point3d stubEnd = Along(kJoint, 90.0, stub);
        // The stub is drawn up to stubEnd even if the joint stays, as the arm ends below confirm
        // for style 3 too.
        EXPECT_TRUE(Near(joint, c.moves ? stubEnd : kJoint));
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RBTH")) << NameIn(slots, 0);
        EXPECT_TRUE(HoldsBlock(slots, 1, L"RT")) << NameIn(slots, 1);
        EXPECT_TRUE(Near(ends[3], kJoint));
        EXPECT_TRUE(Near(ends[4], stubEnd));
        // Descending: the upward elbow turned back, then the downward one along the leg.
        EXPECT_TRUE(HoldsBlock(slots, 2, L"RBSLU")) << NameIn(slots, 2);
        EXPECT_TRUE(HoldsBlock(slots, 3, L"RBSLD")) << NameIn(slots, 3);
        // The elbows follow the returned joint, not the stub: with style 3 in the three-leg maker
        // they sit at the original joint, 500 away from the stub's end.
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), joint));
        EXPECT_FALSE(slots[4]);  // the stub line is a double-line piece
        EXPECT_FALSE(names[0].empty());
        EXPECT_FALSE(names[2].empty());
        EXPECT_FALSE(names[3].empty());
    }
}

// These cases take a shorter form than the plain rectangular junction: a riser tee in slot 0 and
// one elbow in slot 1, with no stub, so the joint never moves. Tee and elbow have opposite letters
// at the end: descending pairs RBSTU with RBSLD, ascending RBSTD with RBSLU.
TEST_F(LevelChangePieces, RiserTeeForRoundDuctsSectionsAndHeightChanges)
{
    struct Case {
        const char* name;
        int shape;
        int descending;
        bool section, reverse, heightChange;
        const wchar_t* tee;
        const wchar_t* elbow;
    };
    // Round ducts get the riser tee with no switch set. The rectangular rows reach it through the
    // context, one as a section document with the reverse side, the other as a height change.
    const Case cases[] = {
        {"round, descending", 0, 1, false, false, false, L"RBSTU", L"RBSLD"},
        {"round, ascending", 0, 0, false, false, false, L"RBSTD", L"RBSLU"},
        {"rectangular in a section, reverse side", 1, 1, true, true, false, L"RBSTU", L"RBSLD"},
        {"rectangular in a height change", 1, 0, false, false, true, L"RBSTD", L"RBSLU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::LevelChangeContext context;
        context.sectionDocument = c.section;
        context.reverseSide = c.reverse;
        context.heightChange = c.heightChange;
        duct::PreviewSlots slots;
        duct::LevelArmEnds ends{};
        duct::PieceTableNames names;
        Point3d joint = kJoint;
        (void)DuctCore_MakeThreeLegPieces(slots, c.shape, 0, 0, c.descending, joint,
                                          Along(kJoint, 180.0, 900), Along(kJoint, 0.0, 900),
                                          Along(kJoint, 90.0, 900), ends, 0, 0, 1, 0, context,
                                          &names);
        // The joint is an in-out argument here too; callers may rely on it being unchanged in this
        // form.
        EXPECT_TRUE(Near(joint, kJoint));
        EXPECT_TRUE(HoldsBlock(slots, 0, c.tee)) << NameIn(slots, 0);
        EXPECT_TRUE(HoldsBlock(slots, 1, c.elbow)) << NameIn(slots, 1);
        // Slots 2 and 3 hold the incline elbows in the plain rectangular junction, so both must be
        // empty here.
        EXPECT_FALSE(slots[2]);
        EXPECT_FALSE(slots[3]);
        EXPECT_FALSE(names[0].empty());
        EXPECT_FALSE(names[1].empty());
    }
}

// The call may work with the next sizes while it makes its pieces, but the sizes are shared state
// that later calls read, so all six must be back when it returns.
TEST_F(LevelChangePieces, JunctionWithNextSizesPutsTheCurrentSizesBack)
{
    // Current and next differ in both pairs. If the next sizes were left in place of the current
    // ones, index 2 would read 300 instead of 400 and index 4 would read 150 instead of 200.
    SetSizes(400, 300, 200, 150);
    DuctCore_SetHopperSize(0, 250);
    DuctCore_SetHopperSize(1, 200);
    duct::LevelChangeContext context;
    context.nextSize = true;
    context.reverseSide = true;
    duct::PreviewSlots slots;
    duct::LevelArmEnds ends{};
    Point3d joint = kJoint;
    (void)DuctCore_MakeThreeLegPieces(slots, 1, 1, 0, 1, joint, Along(kJoint, 180.0, 900),
                                      Along(kJoint, 0.0, 900), Along(kJoint, 90.0, 900), ends, 1,
                                      0, 0, 0, context, nullptr);
    // Indices 0 and 1 come from the two single calls, 2 to 5 from SetSizes in its order.
    const double expected[6] = {250, 200, 400, 300, 200, 150};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DuctCore_GetHopperSize(i), expected[i]);
    }
    // Double-line drawing: the stub has its line in slot 4.
    EXPECT_NE(dynamic_cast<const host::Line*>(slots[4].get()), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
