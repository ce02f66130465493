// The tees of the continued height change: how their connection records are read (the through
// run carries every moved part connected to the tee, the branch of a riser tee is found through
// the symbols at its insertion point), and how a tee on a moved run is regenerated within its
// room, rebuilt as a riser tee beyond it, or left when its record does not hold three entries of
// two sides.
#include "rework_height_change_fixture.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_continued_run.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// The east leg's end at the tee.
const Point3d kTeeEastPort{2200, 0, 0};

class ReworkHeightContinuedTees : public ReworkHeightChangeTest {
protected:
    static constexpr int kRiserUpCode = 10;
    static constexpr int kRiserDownCode = 11;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkHeightChangeTest::SetUp());
        duct::DuctOptions().rectangularHeightContinue = true;
    }
    void TearDown() override
    {
        duct::DuctOptions().rectangularHeightContinue = false;
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        ReworkHeightChangeTest::TearDown();
    }

    // West (0,0)-(1800,0), north (2000,200)-(2000,2000) and east (2200,0)-(4000,0), each with its
    // length points reaching the tee's point (2000,0).
    void AddLegs(const wchar_t* northLevel = L"2500")
    {
        west = Piece({0, 0, 0}, kLeg1Port, {0, 0, 0}, kCorner, LegItems(L"2500", L"SW"));
        north = Piece(kLeg2Port, {2000, 2000, 0}, kCorner, {2000, 2000, 0},
                      LegItems(northLevel, L"SN"));
        east = Piece(kTeeEastPort, {4000, 0, 0}, kCorner, {4000, 0, 0}, LegItems(L"2500", L"SE"));
        for (const ObjectId leg : {west, north, east})
            builder->SetLink(leg, tarvo_test::RectangularDuctLink());
    }

    // A tee with its run west-east and its branch north, its points in the order given: an RBTH
    // tee of tee length 100, or an RBT tee of bend radius 100.
    void Tee(const std::vector<Point3d>& ports, const wchar_t* northLevel = L"2500",
             bool plainTee = false, const wchar_t* tapCode = L"LJD140")
    {
        AddLegs(northLevel);
        tee = plainTee ? Symbol(L"RBT-001", ports, L"2500", 0.0,
                                {L"角T管", L"複線PG:LJD140", L"VsNo:1", L"R2:100"})
                       : Symbol(L"RBTH-001", ports, L"2500", 0.0,
                                {L"角T管", std::wstring(L"複線PG:") + tapCode, L"VsNo:1",
                                 L"L2:100"});
        (void)builder->Group(L"RTGR00076", {west, north, east, tee});
    }

    // The riser tee of the run (tee length 100), its branch at its insertion point rising
    // through a downward incline elbow to the north leg; the elbow and the north leg at the
    // level given.
    void RiserTee(const wchar_t* branchLevel = L"2500")
    {
        AddLegs(branchLevel);
        tee = Symbol(L"RBSTU-001", {kLeg1Port, kTeeEastPort, kCorner}, L"2500", 0.0,
                     {L"角T管", L"複線PG:LJD140", L"VsNo:1", L"L2:100"});
        joined = Symbol(L"RBSLD-001", {kCorner, kLeg2Port}, branchLevel, 90.0, InclinePara(L"90"));
        (void)builder->Group(L"RTGR00076", {west, north, east, tee, joined});
    }

    ObjectIdList Junctions()
    {
        ObjectIdList found;
        for (const int code : {4, 21, 22}) {
            for (const ObjectId id : PartsOfCode(code))
                found.push_back(id);
        }
        return found;
    }

    ObjectIdList RiserTees()
    {
        ObjectIdList found = PartsOfCode(kRiserUpCode);
        for (const ObjectId id : PartsOfCode(kRiserDownCode))
            found.push_back(id);
        return found;
    }

    ObjectId west, north, east, tee, joined;
};

// The level search looks for the moved side at 2500 and the kept side of a level-change symbol at
// 2800; a piece of the moved list at 2800 is found only where the tee's own rules search without
// levels.
TEST_F(ReworkHeightContinuedTees, TheRecordFollowsTheTeesRunAndBranch)
{
    enum Part { W, N, E, J };
    struct Case {
        const char* why;
        bool riserTee;
        std::vector<Point3d> ports;
        const wchar_t* northLevel;
        std::vector<Part> listA, listB;
        std::vector<int> kinds;
        std::vector<Part> ids;
    };
    const std::vector<Point3d> runFirst{kLeg1Port, kTeeEastPort, kLeg2Port};
    const Case cases[] = {
        {"run moved, branch kept", false, runFirst, L"2500", {W, E}, {N}, {1, 1, 2}, {W, E, N}},
        {"the kept east point takes the moved run through the tee",
         false,
         runFirst,
         L"2500",
         {W, N},
         {E},
         {1, 1, 1},
         {W, W, N}},
        {"the west leg met again after its entry gives none",
         false,
         {kLeg2Port, kLeg1Port, kTeeEastPort},
         L"2500",
         {W},
         {N, E},
         {2, 1},
         {N, W}},
        {"a part already recorded after the first entry gives none",
         false,
         {kLeg2Port, kLeg1Port, kTeeEastPort},
         L"2500",
         {W, N},
         {E},
         {1, 1},
         {N, W}},
        {"the branch takes the moved piece there at any level",
         false,
         runFirst,
         L"2800",
         {W, E, N},
         {},
         {1, 1, 1},
         {W, E, N}},
        {"the riser tee's branch through the elbow at its centre",
         true,
         {},
         L"2500",
         {W, E},
         {J, N},
         {1, 1, 2},
         {W, E, N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        joined = {};
        if (c.riserTee)
            RiserTee();
        else
            Tee(c.ports, c.northLevel);
        const ObjectId parts[] = {west, north, east, joined};
        ObjectIdList listA;
        ObjectIdList listB;
        for (const Part p : c.listA)
            listA.push_back(parts[p]);
        for (const Part p : c.listB)
            listB.push_back(parts[p]);
        ObjectIdList expectedIds;
        for (const Part p : c.ids)
            expectedIds.push_back(parts[p]);
        RouteEdit_SetConnectLevelSearch(0, 2500.0, 2800.0);

        duct::ConnectionRecord record;
        int pointCount = 0;
        ASSERT_TRUE(duct::ReadContinuedRecord(tee, listA, listB, record, pointCount));

        EXPECT_EQ(pointCount, 3);
        EXPECT_EQ(record.kinds, c.kinds);
        EXPECT_EQ(record.ids, expectedIds);
        EXPECT_EQ(record.points.size(), c.kinds.size());
    }
}

TEST_F(ReworkHeightContinuedTees, AFittingWithoutConnectionPointsHasNoRecord)
{
    const ObjectId bare = builder->PartAt(L"RBTH-002", {0, 0, 0}, {}, 2);
    ObjectIdList listA;
    ObjectIdList listB;
    duct::ConnectionRecord record;
    int pointCount = -1;
    EXPECT_FALSE(duct::ReadContinuedRecord(bare, listA, listB, record, pointCount));
    EXPECT_TRUE(record.kinds.empty());
}

// The run rises from 2500 with the branch kept at 2500 (section heights 300, bend radius or tee
// length 100, so a room of 500): within it the tee takes the new level as it is, beyond it the
// tee becomes a riser tee. When the west leg moves alone, the east point of an RBTH tee finds it
// through the run although it is already recorded: the record holds two entries only and the
// tee is left as it was.
TEST_F(ReworkHeightContinuedTees, ATeeOnAMovedRunIsRegeneratedRebuiltOrLeft)
{
    struct Case {
        const char* why;
        bool plainTee;
        std::vector<Point3d> ports;
        bool westAlone;
        double newHeight;
        const wchar_t* teeLevel;  // empty when the tee is gone
        bool riserTee;
        const wchar_t* tapCode = L"LJD140";  // 複線PG of the RBTH tee
    };
    const std::vector<Point3d> runFirst{kLeg1Port, kTeeEastPort, kLeg2Port};
    const std::vector<Point3d> branchFirst{kLeg2Port, kLeg1Port, kTeeEastPort};
    const Case cases[] = {
        {"RBT, 300 within the room", true, runFirst, false, 2800, L"2800", false},
        {"RBT, 700 beyond the room", true, runFirst, false, 3200, L"", true},
        {"RBTH of the tee program, 300 within the room", false, runFirst, false, 2800, L"2800",
         false},
        {"RBTH as the palette draws it, 300 within the room", false, runFirst, false, 2800,
         L"2800", false, L"LJD141"},
        {"RBTH, 700 beyond the room", false, runFirst, false, 3200, L"", true},
        {"RBTH, west moved alone: the east point finds it recorded, the record short of an "
         "entry",
         false, branchFirst, true, 3200, L"2500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        Tee(c.ports, L"2500", c.plainTee, c.tapCode);
        ObjectIdList listA = c.westAlone ? ObjectIdList{west, tee} : ObjectIdList{west, tee, east};
        ObjectIdList listB = c.westAlone ? ObjectIdList{north, east} : ObjectIdList{north};
        const ObjectIdList picked = c.westAlone ? ObjectIdList{west} : ObjectIdList{west, east};
        const int teeCode = GetPartSymbolCode(tee);

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, c.newHeight, picked, {}, listA, listB), 0);

        for (const ObjectId moved : picked)
            EXPECT_EQ(host::WtoF(Attr(moved, L"S401")), c.newHeight);
        EXPECT_EQ(Attr(north, L"S401"), L"2500");
        if (c.westAlone) {
            EXPECT_EQ(Attr(east, L"S401"), L"2500");
        }
        const bool kept = std::wstring(c.teeLevel).size() > 0;
        EXPECT_EQ(Exists(tee), kept);
        if (kept && Exists(tee)) {
            EXPECT_EQ(GetPartSymbolCode(tee), teeCode);
            EXPECT_EQ(Attr(tee, L"S401"), c.teeLevel);
        }
        EXPECT_EQ(RiserTees().size(), c.riserTee ? 1u : 0u);
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// The run moves from 2500 to 2800 through the riser tee; the branch elbow and the north leg keep
// their level (section heights 300, tee length 100, so a room of 500). Legs at one height or
// within the room make one junction of the point; farther apart, the branch elbow already rises
// towards the north leg, so the riser tee only follows the run.
TEST_F(ReworkHeightContinuedTees, ARiserTeeGoesFlatWhenItsLegsFitIntoOneJunction)
{
    struct Case {
        const char* why;
        const wchar_t* branchLevel;
        bool junction;
    };
    const Case cases[] = {
        {"legs at one height", L"2800", true},
        {"100 apart, within the room", L"2700", true},
        {"700 apart, the branch elbow rising the right way", L"3500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        RiserTee(c.branchLevel);
        ObjectIdList listA{west, tee, east};
        ObjectIdList listB{joined, north};

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, 2800, {west, east}, {}, listA, listB), 0);

        for (const ObjectId moved : {west, east})
            EXPECT_EQ(Attr(moved, L"S401"), L"2800");
        EXPECT_EQ(Attr(north, L"S401"), c.branchLevel);
        const ObjectIdList junctions = Junctions();
        EXPECT_EQ(junctions.size(), c.junction ? 1u : 0u);
        EXPECT_EQ(Exists(tee), !c.junction);
        EXPECT_EQ(Exists(joined), !c.junction);
        if (junctions.size() == 1) {
            EXPECT_EQ(Attr(junctions[0], L"S401"), L"2800");
            for (const ObjectId leg : {west, north, east})
                EXPECT_TRUE(Meets(leg, junctions[0]));
        }
        if (!c.junction && Exists(tee)) {
            EXPECT_EQ(Attr(tee, L"S401"), L"2800");
            EXPECT_EQ(Attr(joined, L"S401"), c.branchLevel);
        }
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// A tee whose record holds two moved entries and one kept one, but whose lists give no leg on
// either side: both leg heights read 0, yet there is nothing to regenerate from. The tee stays as
// it was and does not count as reworked, so with two fittings on the stretch the other one is
// still reworked.
TEST_F(ReworkHeightContinuedTees, ATeeWithoutLegsIsLeftAndNotCountedAsReworked)
{
    const std::vector<Point3d> runFirst{kLeg1Port, kTeeEastPort, kLeg2Port};
    Tee(runFirst, L"2500", true);
    ObjectIdList listA{tee};
    ObjectIdList listB;
    duct::ContinuedRun c;
    c.run = Run(listA, listB);
    c.oldHeight = kOldHeight;
    c.rule = duct::TwoFittingRule(2);
    duct::ConnectionRecord record;
    record.kinds = {1, 1, 2};
    record.points = runFirst;
    record.ids = {west, east, north};

    EXPECT_FALSE(duct::ReworkContinuedJunction(c, tee, GetPartSymbolCode(tee), record, 3));

    EXPECT_EQ(Junctions(), ObjectIdList{tee});
    for (const ObjectId id : {west, north, east, tee})
        EXPECT_EQ(Attr(id, L"S401"), L"2500");
    EXPECT_EQ(listA, ObjectIdList{tee});
    EXPECT_TRUE(listB.empty());
}

}  // namespace
}  // namespace tarvo::testing
