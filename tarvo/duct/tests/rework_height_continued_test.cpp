// The height change that continues through fittings: the room a fitting gives before a level
// change is needed, the two-fitting rule, the view numbers swapped as a rise turns round, the
// route reconstruction asked for at the end of every change, a plain elbow whose legs' levels
// still fit into it staying a plain elbow, and the risers a level change takes along.
#include "rework_height_change_fixture.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/duct/rework/height_continued.h"
#include "tarvo/duct/rework/height_continued_run.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;

TEST(HeightContinuedRoom, TheDifferenceMayReachTheDeeperLegAndTheBends)
{
    struct Case {
        const char* name;
        double heightA, heightB, depthA, depthB, bends;
        bool fits;
    };
    const Case cases[] = {
        {"300 within 400 + 2 x 100", 2500, 2800, 400, 300, 200, true},
        {"exactly the room", 2500, 3100, 300, 400, 200, true},
        {"beyond the room", 2500, 3101, 400, 300, 200, false},
        {"lower side beyond the room", 2800, 2000, 400, 400, 200, false},
        {"one height", 2500, 2500, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::FitsWithoutLevelChange(c.heightA, c.heightB, c.depthA, c.depthB, c.bends),
                  c.fits);
    }
}

TEST(HeightContinuedRule, OnlyTwoFittingsSkipOnceOneIsReworked)
{
    struct Case {
        const char* name;
        int fittings, processed, atLeast;
        bool skips;
    };
    const Case cases[] = {
        {"two fittings, none reworked", 2, 0, 1, false},
        {"two fittings, one reworked", 2, 1, 1, true},
        {"two fittings, legs not found after one", 2, 1, 2, false},
        {"two fittings, legs not found after two", 2, 2, 2, true},
        {"three fittings", 3, 2, 1, false},
        {"one fitting", 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::TwoFittingRule rule(c.fittings);
        for (int i = 0; i < c.processed; ++i)
            rule.Processed();
        EXPECT_EQ(rule.Skips(c.atLeast), c.skips);
    }
}

TEST(HeightContinuedView, TheRiseTurnedRoundSwapsThreeWithFiveAndFourWithSix)
{
    struct Case {
        const wchar_t* before;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"3", L"5"}, {L"5", L"3"}, {L"4", L"6"}, {L"6", L"4"},
        {L"1", L"1"}, {L"2", L"2"}, {L"7", L"7"}, {L"", L""}, {L"35", L"35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.before));
        EXPECT_EQ(duct::SwappedViewNumber(c.before), c.after);
    }
}

class ReworkHeightContinued : public ReworkHeightChangeTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkHeightChangeTest::SetUp());
        duct::DuctOptions().rectangularHeightContinue = true;
    }
    void TearDown() override
    {
        duct::DuctOptions().rectangularHeightContinue = false;
        ReworkHeightChangeTest::TearDown();
    }

    // A plain elbow at the corner of bend radius 100 between leg 1 (moving) and leg 2 (kept).
    CornerDrawing ElbowOfRadius100()
    {
        CornerDrawing drawing = Legs(L"2500", L"2500");
        drawing.joint = Symbol(L"RBL-001", {kLeg1Port, kLeg2Port}, L"2500", 0.0,
                               {L"RBL", L"複線PG:LJD120", L"複線角度:0", L"VsNo:1", L"R2:100"});
        Group(drawing);
        return drawing;
    }
};

// Every continued change asks for the reconstruction, from a plan palette only, whatever its
// fittings needed; the continued flag and the leg values are 0 again afterwards.
TEST_F(ReworkHeightContinued, TheReconstructionIsAskedForAtTheEndOfEveryChange)
{
    struct Case {
        const char* name;
        int sectionMode;
        std::vector<std::wstring> sent;
    };
    const Case cases[] = {
        // The command goes out as typed, ended by a space.
        {"plan palette", 0, {L"KX_DUCT_RECONST "}},
        {"section palette", 1, {}},
    };
    ASSERT_NO_FATAL_FAILURE(ShowPalette());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        duct::DuctPaletteGlobals().sectionMode = c.sectionMode;
        const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
        const ObjectId cap = PartAt(L"RBC-001", {2000, 0, 0}, {{1800, 0, 0}, {2200, 0, 0}},
                                    L"2500");
        const ObjectId second = Segment({2200, 0, 0}, {4000, 0, 0});
        ObjectIdList listA{first, cap, second};
        ObjectIdList listB;
        (void)TakeSentCommands();

        EXPECT_EQ(DuctCore_ChangeDuctHeight(1, 2800, {first, second}, {}, listA, listB), 0);

        EXPECT_EQ(TakeSentCommands(), c.sent);
        for (const ObjectId id : {first, cap, second})
            EXPECT_EQ(Attr(id, L"S401"), L"2800");
        EXPECT_FALSE(duct::DuctEngine().continuedChange);
        EXPECT_EQ(duct::DuctEngine().continuedLegs.centreLevelA, 0.0);
    }
}

// Leg 1 moves from 2500; leg 2 keeps 2500 (bend radius 100; section heights 300, or 400 for leg 2
// where a case says so): a raise within the deeper leg's section height and twice the bend
// radius regenerates the elbow at the new level, beyond it the elbow becomes a level change.
TEST_F(ReworkHeightContinued, AnElbowWhoseLegsFitIntoItStaysAPlainElbow)
{
    struct Case {
        const char* name;
        double newHeight;
        const wchar_t* keptDepth;  // S122 of leg 2
        bool levelChange;
    };
    const Case cases[] = {
        {"300 within the room", 2800, L"300", false},
        {"700 beyond the room", 3200, L"300", true},
        {"600 within the deeper kept leg's 400 + 2 x 100", 3100, L"400", false},
        {"600 beyond 300 + 2 x 100", 3100, L"300", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = ElbowOfRadius100();
        ReworkItems keptItems = LegItems(L"2500", L"EA");
        keptItems[2].second = c.keptDepth;
        ASSERT_NO_FATAL_FAILURE(WriteItems(drawing.leg2, keptItems));
        ObjectIdList listA{drawing.leg1, drawing.joint};
        ObjectIdList listB{drawing.leg2};

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, c.newHeight, {drawing.leg1}, {}, listA, listB), 0);

        EXPECT_EQ(host::WtoF(Attr(drawing.leg1, L"S401")), c.newHeight);
        EXPECT_EQ(Attr(drawing.leg2, L"S401"), L"2500");
        EXPECT_EQ(PartsOfCode(kUpCode).empty(), !c.levelChange);
        EXPECT_EQ(PartsOfCode(kElbowCode).empty(), c.levelChange);
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// Leg 1 (2500) moves, leg 2 keeps 2800 beyond an incline elbow level change (section heights
// 300, no bend radii): legs brought to one height or within 300 of each other become one plain
// elbow; legs farther apart keep a level change.
TEST_F(ReworkHeightContinued, ALevelChangeGoesFlatWhenItsLegsFitIntoOneElbow)
{
    struct Case {
        const char* name;
        double newHeight;
        bool levelChange;
    };
    const Case cases[] = {
        {"one height", 2800, false},
        {"200 apart, within the room", 2600, false},
        {"800 apart, beyond the room", 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = LevelChange(L"2500", L"2800", L"2500");
        ObjectIdList listA{drawing.leg1, drawing.joint};
        ObjectIdList listB{drawing.leg2, drawing.joinedSymbol, drawing.stand};

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, c.newHeight, {drawing.leg1}, {}, listA, listB), 0);

        EXPECT_EQ(host::WtoF(Attr(drawing.leg1, L"S401")), c.newHeight);
        EXPECT_EQ(Attr(drawing.leg2, L"S401"), L"2800");
        EXPECT_EQ(PartsOfCode(kElbowCode).empty(), c.levelChange);
        EXPECT_EQ(PartsOfCode(kUpCode).empty(), !c.levelChange);
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// An incline elbow feeding equipment through a riser listed with the stretch: the riser takes
// its new length once, with the elbow, and is not carried again as a part of the stretch; a
// length turning sign leaves the elbow's direction (its view number) as it was.
TEST_F(ReworkHeightContinued, AnEquipmentRiserIsReworkedOnceAndNeverTurnsTheElbow)
{
    struct Case {
        const char* name;
        double newHeight;
        const wchar_t* lengthAfter;
    };
    const Case cases[] = {
        {"a shorter riser", 2300, L"300"},
        {"the riser's length turning sign", 1800, L"-200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const ObjectId leg = Segment({0, 0, 0}, kLeg1Port);
        const ObjectId elbow = Symbol(L"RBSLD-001", {kLeg1Port, kCorner}, L"2500", 0.0,
                                      {L"RBSLD", L"複線PG:LJD120", L"複線角度:0", L"VsNo:3"});
        const ObjectId riser = PartAt(L"RBS-001", kCorner, {kCorner}, L"2000", L"500");
        const ObjectId equipment = PartAt(L"KK-001", kCorner, {kCorner}, L"1500");
        ObjectIdList listA{leg, elbow, riser};
        ObjectIdList listB{equipment};

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, c.newHeight, {leg}, {}, listA, listB), 0);

        EXPECT_EQ(host::WtoF(Attr(leg, L"S401")), c.newHeight);
        EXPECT_EQ(host::WtoF(Attr(elbow, L"S401")), c.newHeight);
        EXPECT_EQ(Attr(riser, L"S401"), L"2000");
        EXPECT_EQ(Attr(riser, L"S304"), c.lengthAfter);
        EXPECT_EQ(Attr(equipment, L"S401"), L"1500");
        std::wstring view;
        EXPECT_EQ(DuctCore_GetDuctParaItem(elbow, L"VsNo:", view), 0);
        EXPECT_EQ(view, L"3");
    }
}

// An incline elbow with no leg found on the kept side, only the riser at its centre: the elbow
// follows the stretch, and the riser takes the length that still reaches it (moving with the
// elbow when it stands on it).
TEST_F(ReworkHeightContinued, ALevelChangeWithoutKeptLegsTakesItsRiserAlong)
{
    struct Case {
        const char* name;
        const wchar_t* riserBase;
        double baseAfter, lengthAfter;
    };
    const Case cases[] = {
        {"a riser standing on the elbow", L"2500", 2800, 200},
        {"a riser reaching up to the elbow", L"2000", 2000, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const ObjectId leg = Segment({0, 0, 0}, kLeg1Port);
        const ObjectId elbow =
            Symbol(L"RBSLU-001", {kLeg1Port, kCorner}, L"2500", 0.0, InclinePara(L"0"));
        const ObjectId riser = PartAt(L"RBS-001", kCorner, {kCorner}, c.riserBase, L"500");
        ObjectIdList listA{leg, elbow};
        ObjectIdList listB{riser};

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, 2800, {leg}, {}, listA, listB), 0);

        EXPECT_EQ(Attr(elbow, L"S401"), L"2800");
        EXPECT_EQ(host::WtoF(Attr(riser, L"S401")), c.baseAfter);
        EXPECT_EQ(host::WtoF(Attr(riser, L"S304")), c.lengthAfter);
    }
}

// A regeneration asked for with no leg found on the moved side changes nothing.
TEST_F(ReworkHeightContinued, ARegenerationFromNoLegsLeavesThePartAsItWas)
{
    const CornerDrawing drawing = ElbowOfRadius100();
    ObjectIdList listA{drawing.leg1, drawing.joint};
    ObjectIdList listB{drawing.leg2};
    duct::ContinuedRun c;
    c.run = Run(listA, listB);
    c.oldHeight = kOldHeight;

    duct::RegenerateFromLegs(c, {});

    EXPECT_EQ(PartsOfCode(kElbowCode), ObjectIdList{drawing.joint});
    for (const ObjectId id : {drawing.leg1, drawing.joint, drawing.leg2})
        EXPECT_EQ(Attr(id, L"S401"), L"2500");
    EXPECT_EQ(listA.size(), 2u);
    EXPECT_EQ(listB.size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
