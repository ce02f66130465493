// The fitting reworks of the duct height change: which side of a fitting each leg lies on, the
// merge of collinear legs at one height (never for a fitting whose legs lie on both lists), the
// exact height comparison that decides for a level change, the elbow that feeds equipment
// through a riser, and the risers of a riser stretch following their fitting.
#include "rework_height_change_fixture.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_risers.h"

#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

class ReworkHeightChangeFittings : public ReworkHeightChangeTest {
protected:
    // Whether the piece's two connection points are the two points, in either order.
    static bool RunsBetween(ObjectId piece, const Point3d& a, const Point3d& b)
    {
        const std::vector<Point3d> ends = Marks(piece, KXCONECT_LAYER);
        if (ends.size() < 2)
            return false;
        const auto at = [](const Point3d& p, const Point3d& q) { return p.DistanceTo(q) < 0.05; };
        return (at(ends[0], a) && at(ends[1], b)) || (at(ends[0], b) && at(ends[1], a));
    }
};

// Two collinear legs at one height around a fitting: a plain elbow whose legs lie one on each
// list only moves; a level change whose far leg was not matched has its legs measured, and they
// become one piece.
TEST_F(ReworkHeightChangeFittings, CollinearLegsMergeOnlyWhenMeasured)
{
    const Point3d farPort{2200, 0, 0};
    struct Case {
        const char* name;
        const wchar_t* jointName;
        int code;
        std::vector<int> kinds;
        bool merged;
    };
    const Case cases[] = {
        {"plain elbow, legs on both lists", L"RBL-001", 3, {1, 2}, false},
        {"level change, far leg unmatched", L"RBSLU-001", 8, {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectId leg1 = Segment({0, 0, 0}, kLeg1Port);
        const ObjectId leg2 = Segment(farPort, {4000, 0, 0});
        const ObjectId joint = Symbol(c.jointName, {kLeg1Port, farPort}, L"2500", 0.0,
                                      {c.jointName, L"複線PG:LJD120", L"複線角度:0", L"VsNo:1"});
        (void)builder->Group(L"RTGR09001", {leg1, joint, leg2});
        ObjectIdList listA{leg1, joint};
        ObjectIdList listB{leg2};
        duct::HeightChangeRun run = Run(listA, listB);
        const duct::PublishedHeights heights(kOldHeight, kNewHeight);

        duct::ConnectionRecord record;
        ASSERT_TRUE(duct::ReadConnectionRecord(joint, listA, listB, record));
        EXPECT_EQ(record.kinds, c.kinds);
        duct::ReworkTwoLegFitting(run, listA, 1, joint, c.code, record);

        EXPECT_TRUE(Exists(leg1));
        EXPECT_EQ(Exists(leg2), !c.merged);
        EXPECT_EQ(Exists(joint), !c.merged);
        if (c.merged) {
            EXPECT_EQ(Attr(leg1, L"S304"), L"4000");
            EXPECT_TRUE(RunsBetween(leg1, {0, 0, 0}, {4000, 0, 0}));
            EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
        } else {
            EXPECT_EQ(Attr(joint, L"S401"), L"2800");
            EXPECT_TRUE(RunsBetween(leg1, {0, 0, 0}, kLeg1Port));
        }
        ClearDrawing();
    }
}

// However the two legs are drawn, the merged piece spans their outer ends.
TEST_F(ReworkHeightChangeFittings, TheMergedPieceSpansTheOuterEnds)
{
    struct Case {
        const char* name;
        Point3d a0, a1, b0, b1;
    };
    const Case cases[] = {
        {"both from the left", {0, 0, 0}, {1800, 0, 0}, {2200, 0, 0}, {4000, 0, 0}},
        {"first drawn back", {1800, 0, 0}, {0, 0, 0}, {2200, 0, 0}, {4000, 0, 0}},
        {"second drawn back", {0, 0, 0}, {1800, 0, 0}, {4000, 0, 0}, {2200, 0, 0}},
        {"both drawn back", {1800, 0, 0}, {0, 0, 0}, {4000, 0, 0}, {2200, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectId legA = Segment(c.a0, c.a1);
        const ObjectId legB = Segment(c.b0, c.b1);
        // The level change in line: the upward elbow from the first leg to the point, the
        // downward one on to the second leg, the stand symbol between them.
        const ObjectId joint =
            Symbol(L"RBSLU-001", {{1800, 0, 0}, kCorner}, L"2500", 0.0, InclinePara(L"0"));
        const ObjectId joined =
            Symbol(L"RBSLD-001", {kCorner, {2200, 0, 0}}, L"2500", 0.0, InclinePara(L"0"));
        const ObjectId stand = Symbol(L"RBS-001", {kCorner}, L"2500");
        const ObjectId group = builder->Group(L"RTGR09002", {legA, joint, joined, stand, legB});

        DuctCore_MergeCollinearLegs(joint, {legA, joint}, {legB, joined, stand}, {legA}, {legB});

        EXPECT_EQ(Attr(legA, L"S304"), L"4000");
        EXPECT_TRUE(RunsBetween(legA, {0, 0, 0}, {4000, 0, 0}));
        EXPECT_EQ(RuleComn_getGroupID(legA, duct::kDuctRouteKind), group);
        for (const ObjectId gone : {legB, joint, joined, stand})
            EXPECT_FALSE(Exists(gone));
        ClearDrawing();
    }
}

// One leg at 2500 on the moving side, the other on the kept side at 2500 or a ten-thousandth
// above: only exact equality keeps the plain elbow (moved); any difference makes a level change.
TEST_F(ReworkHeightChangeFittings, HeightsCompareExactlyForALevelChange)
{
    for (const wchar_t* level2 : {L"2500", L"2500.0001"}) {
        SCOPED_TRACE(host::ToUtf8(level2));
        const bool equal = std::wstring(level2) == L"2500";
        CornerDrawing drawing = PlainElbow(L"2500", level2);
        ObjectIdList listA{drawing.leg1, drawing.joint};
        ObjectIdList listB{drawing.leg2};
        duct::HeightChangeRun run = Run(listA, listB);
        const duct::PublishedHeights heights(kOldHeight, kNewHeight);
        duct::ConnectionRecord record;
        ASSERT_TRUE(duct::ReadConnectionRecord(drawing.joint, listA, listB, record));
        ASSERT_EQ(record.kinds, (std::vector<int>{1, 2}));

        duct::ReworkTwoLegFitting(run, listA, 1, drawing.joint, kElbowCode, record);

        if (equal) {
            EXPECT_EQ(Attr(drawing.joint, L"S401"), L"2800");
            EXPECT_TRUE(PartsOfCode(kUpCode).empty());
        } else {
            EXPECT_FALSE(Exists(drawing.joint));
            EXPECT_TRUE(PartsOfCode(kElbowCode).empty());
            EXPECT_EQ(PartsOfCode(kUpCode).size(), 1u);
            EXPECT_EQ(PartsOfCode(kDownCode).size(), 1u);
            EXPECT_EQ(PartsOfCode(kStandCode).size(), 1u);
        }
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
        if (!equal && EzdxfPresent()) {
            EXPECT_EQ(SavedAuditComplaints("height_change_level_change"), "");
        }
        ClearDrawing();
    }
}

// An elbow level change feeding equipment through a riser: the riser's new length follows the
// new height; a length of exactly 0 takes the elbow and the riser away.
TEST_F(ReworkHeightChangeFittings, TheEquipmentRiserFollowsTheNewHeight)
{
    struct Case {
        const char* name;
        const wchar_t* riserBase;
        const wchar_t* riserLength;
        double newHeight;
        bool erased;
        const wchar_t* baseAfter;
        const wchar_t* lengthAfter;
        const wchar_t* elbowAfter;
    };
    const Case cases[] = {
        {"riser up to the elbow, meets it", L"2000", L"500", 2000, true, L"", L"", L""},
        {"riser down from the elbow, meets it", L"2500", L"-500", 2000, true, L"", L"", L""},
        {"riser up to the elbow, shorter", L"2000", L"500", 2300, false, L"2000", L"300",
         L"2300"},
        {"riser down from the elbow, shorter", L"2500", L"-500", 2200, false, L"2200", L"-200",
         L"2200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectId leg = Segment({0, 0, 0}, kLeg1Port);
        const ObjectId elbow = Symbol(L"RBSLD-001", {kLeg1Port, kCorner}, L"2500", 0.0,
                                      InclinePara(L"0"));
        const ObjectId riser = PartAt(L"RBS-001", kCorner, {kCorner}, c.riserBase, c.riserLength);
        const ObjectId equipment = PartAt(L"KK-001", kCorner, {kCorner}, L"1500");
        ObjectIdList listA{leg, elbow};
        ObjectIdList listB{riser, equipment};
        duct::HeightChangeRun run = Run(listA, listB, c.newHeight);

        duct::ReworkEquipmentRiser(run, elbow, riser, equipment);

        EXPECT_EQ(Exists(elbow), !c.erased);
        EXPECT_EQ(Exists(riser), !c.erased);
        if (!c.erased) {
            EXPECT_EQ(Attr(riser, L"S401"), c.baseAfter);
            EXPECT_EQ(Attr(riser, L"S304"), c.lengthAfter);
            EXPECT_EQ(Attr(elbow, L"S401"), c.elbowAfter);
        }
        EXPECT_EQ(Attr(equipment, L"S401"), L"1500");
        ClearDrawing();
    }
}

// The risers of list B at a riser stretch: a foot at the fitting moves with it, a top at the
// fitting lengthens the riser; lengths that give no number stay; 0.1 is the reach.
TEST_F(ReworkHeightChangeFittings, RisersAtARiserStretchFollowTheirFitting)
{
    struct Case {
        const wchar_t* base;
        const wchar_t* length;
        bool written;
        const wchar_t* baseAfter;
        const wchar_t* lengthAfter;
    };
    const Case cases[] = {
        {L"2500", L"+", true, L"2800", L"+"},
        {L"2500", L"-", true, L"2800", L"-"},
        {L"2500", L"", true, L"2800", L""},
        {L"2500", L"0", true, L"2800", L"0"},
        {L"2500", L"500", true, L"2800", L"200"},
        {L"2000", L"500", true, L"2000", L"800"},
        {L"2500.09", L"0", true, L"2800", L"0"},
        {L"2500.1", L"0", false, L"2500.1", L"0"},
        {L"1500", L"500", false, L"1500", L"500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.base) + L" / " + c.length));
        const ObjectId fitting = PartAt(L"RBSTR-001", kCorner, {kLeg1Port, kLeg2Port}, L"2500");
        const ObjectId riser = PartAt(L"RBS-001", kCorner, {kCorner}, c.base, c.length);
        ObjectId first;
        ObjectId second;
        DuctCore_ShiftRisersAtFitting(fitting, 300, {}, {riser}, first, second);
        EXPECT_EQ(first, c.written ? riser : ObjectId());
        EXPECT_TRUE(second.IsNull());
        EXPECT_EQ(Attr(riser, L"S401"), c.baseAfter);
        EXPECT_EQ(Attr(riser, L"S304"), c.lengthAfter);
        EXPECT_EQ(Attr(fitting, L"S401"), L"2500") << "the caller moves the fitting";
        ClearDrawing();
    }
}

TEST_F(ReworkHeightChangeFittings, OnlyTheFirstTwoRisersOfAStretchChange)
{
    const ObjectId fitting = PartAt(L"RBSTR-001", kCorner, {kLeg1Port, kLeg2Port}, L"2500");
    const ObjectId other = PartAt(L"RBC-001", kCorner, {kCorner}, L"2500");
    ObjectIdList risers;
    for (const wchar_t* name : {L"RBS-001", L"RBS-002", L"RBS-003"})
        risers.push_back(PartAt(name, kCorner, {kCorner}, L"2500", L"500"));
    ObjectIdList listB{other};
    listB.insert(listB.end(), risers.begin(), risers.end());
    ObjectId first;
    ObjectId second;
    DuctCore_ShiftRisersAtFitting(fitting, 300, {}, listB, first, second);
    EXPECT_EQ(first, risers[0]);
    EXPECT_EQ(second, risers[1]);
    EXPECT_EQ(Attr(risers[1], L"S401"), L"2800");
    EXPECT_EQ(Attr(risers[2], L"S401"), L"2500");
    EXPECT_EQ(Attr(risers[2], L"S304"), L"500");
    EXPECT_EQ(Attr(other, L"S401"), L"2500");
}

TEST_F(ReworkHeightChangeFittings, LevelChangeSymbolsByCode)
{
    struct Case {
        const wchar_t* name;
        int expected;
    };
    const Case cases[] = {
        {L"RB90L-001", 1},  {L"RBSLU-001", 1}, {L"RBSLD-001", 1}, {L"RBSTU-001", 1},
        {L"RBSTD-001", 1},  {L"RB90LU-001", 1}, {L"RB90LD-001", 1}, {L"RBSTR-001", 1},
        {L"RBL-001", 0},    {L"RBT-001", 0},   {L"RBS-001", 0},   {L"RT-001", 0},
        {L"RBC-001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(DuctCore_IsLevelChangeSymbol(PartAt(c.name, kCorner, {kCorner}, L"2500")),
                  c.expected);
    }
}

// The pass by symbol code: parts the change only carries move, equipment and the parts it leaves
// alone keep their height, and so do a junction without exactly three connection points and a
// part whose connection points cannot be read; a drawn tee that joins no part keeping its height
// moves with the stretch.
TEST_F(ReworkHeightChangeFittings, ThePassTreatsEachPartByItsCode)
{
    struct Case {
        const wchar_t* name;
        std::vector<Point3d> ports;
        const wchar_t* levelAfter;
    };
    const Point3d centre = kCorner;
    const Case cases[] = {
        {L"RBC-001", {kLeg1Port, kLeg2Port}, L"2800"},
        {L"RBRD-001", {kLeg1Port, kLeg2Port}, L"2800"},
        {L"RBV-001", {kLeg1Port, kLeg2Port}, L"2500"},
        {L"RBTD-001", {kLeg1Port, kLeg2Port}, L"2500"},
        {L"KK-001", {kLeg1Port}, L"2500"},
        {L"RBT-001", {kLeg1Port, kLeg2Port}, L"2500"},
        // Three points but no legs to rebuild a riser tee from: the rebuild leaves it (a non-zero
        // answer), so the junction moves with the stretch.
        {L"RBT-002", {kLeg1Port, kLeg2Port, {2200, 0, 0}}, L"2800"},
        {L"RBTH-001", {kLeg1Port, kLeg2Port, {2200, 0, 0}}, L"2800"},
        {L"RBC-002", {}, L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const ObjectId part = PartAt(c.name, centre, c.ports, L"2500");
        if (c.ports.empty())
            EraseMarks(part, KXCONECT_LAYER, 10);
        ObjectIdList listA{part};
        ObjectIdList listB;
        duct::HeightChangeRun run = Run(listA, listB);
        const duct::PublishedHeights heights(kOldHeight, kNewHeight);
        duct::ReworkStretchFittings(run);
        EXPECT_EQ(Attr(part, L"S401"), c.levelAfter);
        EXPECT_FALSE(run.reconstruct);
        ClearDrawing();
    }
}

}  // namespace
}  // namespace tarvo::testing
