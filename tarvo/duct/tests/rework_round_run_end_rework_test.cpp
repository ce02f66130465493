// The fitting at the head of a resized round run: a tee whose branch or run leg meets the
// rebuilt piece takes new leg sizes (or keeps them with a reducer), an RBTD takes the new size,
// a bend keeps its size with a reducer, and a tee without a leg at the join point is left alone.
#include "tarvo/duct/rework/round_run_end_rework.h"

#include "duct_run_fixture.h"
#include "fitting_rebuild_recorder.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

using tarvo_test::FittingRebuildCalls;
using tarvo_test::RebuildHow;

// Runs DuctCore_AdjustRoundRunEnd on small hand-built runs and observes it through three channels:
// the recorded fitting rebuilds, the held 3D change queue, and the reducers that have appeared
// since the last Forget().
class RoundRunEndReworkTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        InstallRoundFittingTables();
        tarvo_test::RecordFittingRebuilds();
        // Held so that every part reported to the 3D view can be read back.
        KxceComn_Suspend3D(1, false);
    }
    void TearDown() override
    {
        // The recorded calls are reached through a free function and not held by the fixture, so
        // they are emptied here to keep one test's rebuilds out of the next one's count.
        FittingRebuildCalls().clear();
        DuctRunTest::TearDown();
    }
    static std::wstring Link()
    {
        return L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
    }
    // S304 is a fixed text of 1000, which matches the pieces drawn here only because they are all
    // 1000 long; a piece of another length needs its own value.
    host::ObjectId RoundPiece(host::Point3d a, host::Point3d b, const wchar_t* diameter)
    {
        const host::ObjectId piece = duct->Piece(
            L"RT-R01", a, b, 2, {{L"S120", diameter}, {L"S401", L"2500"}, {L"S304", L"1000"}});
        duct->SetLink(piece, Link());
        return piece;
    }
    // A tee at the origin: run ports (-200,0) and (200,0), branch port (0,200).
    host::ObjectId Tee(int d1, int d2, int d3)
    {
        // The ports and the sizes are ordered differently: the branch is the third port but its
        // size is D2, while D1 and D3 belong to the two run legs.
        return Fitting(L"RBT-R01", {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}},
                       {L"RBT-R01", L"D1:" + std::to_wstring(d1), L"D2:" + std::to_wstring(d2),
                        L"D3:" + std::to_wstring(d3), L"単線倍率:1"});
    }
    // SSP1 starts as "old", a text no rework would write, so finding it afterwards proves that the
    // size text was not touched.
    host::ObjectId Fitting(const wchar_t* name, const std::vector<host::Point3d>& ports,
                           const host::StringList& para)
    {
        const host::ObjectId fitting =
            duct->PartAt(name, {0, 0, 0}, ports, 2, {{L"S401", L"2500"}, {L"SSP1", L"old"}});
        duct->SetLink(fitting, Link());
        duct->SetDuctPara(fitting, para);
        return fitting;
    }
    static std::wstring Para(host::ObjectId id, const wchar_t* key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }
    // The keys include their colon, just as they stand in the parameter list. D1 and D3 are the
    // run legs and D2 is the branch.
    void ExpectLegs(host::ObjectId fitting, const wchar_t* d1, const wchar_t* d2,
                    const wchar_t* d3)
    {
        EXPECT_EQ(Para(fitting, L"D1:"), d1);
        EXPECT_EQ(Para(fitting, L"D2:"), d2);
        EXPECT_EQ(Para(fitting, L"D3:"), d3);
    }

    // The parts reported to the 3D view as changed, in report order, without repeats.
    static host::ObjectIdList Reported()
    {
        host::ObjectIdList ids;
        for (const KX3DParam& p : tarvo::Queue3D().gbl3DParamList) {
            if (std::find(ids.begin(), ids.end(), p.id) == ids.end())
                ids.push_back(p.id);
        }
        return ids;
    }
    // The queue is held for the whole test, so entries from an earlier case stay in it until they
    // are dropped here.
    static void ClearReported() { tarvo::Queue3D().gbl3DParamList.clear(); }
    // Gives the part a pending colour, which the rework applies and removes.
    void Pending(host::ObjectId part) { ASSERT_EQ(DuctCore_SetEntityAttr(part, L"$PCI", L"3"), 0); }
    // An empty $PCI and a missing one both read as not pending, so the check holds whichever way
    // the colour is removed.
    static bool StillPending(host::ObjectId part) { return !Attr(part, L"$PCI").empty(); }

    // SSP1 of every reducer made since the last Forget().
    std::vector<std::wstring> ReducerSizes()
    {
        std::vector<std::wstring> sizes;
        // Walks all reducers in the drawing and leaves out the known ones, so that reducers placed
        // by the test itself or made in an earlier case do not count as results.
        for (const host::ObjectId id : PartsOfCode(14)) {
            if (std::find(known.begin(), known.end(), id) == known.end())
                sizes.push_back(Attr(id, L"SSP1"));
        }
        return sizes;
    }
    // Replaces the known list with every reducer now in the drawing. It has to be called after a
    // test places its own reducer and before the call under test.
    void Forget() { known = PartsOfCode(14); }

    host::ObjectIdList known;
};

// A branch may be smaller than the run, so the tee itself takes the change: D2 goes from 300 to
// 200, both run legs keep 300, and no reducer is needed.
TEST_F(RoundRunEndReworkTest, ABranchResizedBelowTheRunTakesTheNewSizeAndTheRunIsRefitted)
{
    const host::ObjectId tee = Tee(300, 300, 300);
    const host::ObjectId left = RoundPiece({-1200, 0, 0}, {-200, 0, 0}, L"300");
    const host::ObjectId right = RoundPiece({200, 0, 0}, {1200, 0, 0}, L"300");
    const host::ObjectId branch = RoundPiece({0, 200, 0}, {0, 1200, 0}, L"200");
    // The right-hand piece is left out on purpose; the left one stands for a run piece that is
    // refitted but must keep its pending colour.
    for (const host::ObjectId part : {tee, left, branch})
        Pending(part);
    host::ObjectIdList newParts;
    EXPECT_EQ(DuctCore_AdjustRoundRunEnd({tee, branch}, L"200", {L"0", L"300"},
                                             {left, right, branch}, newParts),
              0);
    ExpectLegs(tee, L"300", L"200", L"300");
    // The size text follows D1, D2, D3, so the branch size stands in the middle.
    EXPECT_EQ(Attr(tee, L"SSP1"), L"300x200x300");
    ASSERT_EQ(FittingRebuildCalls().size(), 1u);
    EXPECT_EQ(FittingRebuildCalls()[0].how, RebuildHow::RebuildByKind);  // a single-line tee is rebuilt by its kind
    EXPECT_EQ(FittingRebuildCalls()[0].fitting, tee);
    // The lists are compared in order: the tee first, then the rebuilt branch, then the two run
    // pieces.
    EXPECT_EQ(Reported(), (host::ObjectIdList{tee, branch, left, right}));
    EXPECT_TRUE(newParts.empty());
    EXPECT_TRUE(ReducerSizes().empty());
    // The pending colour of the tee and of the rebuilt piece of the run list only.
    EXPECT_FALSE(StillPending(tee));
    EXPECT_FALSE(StillPending(branch));
    EXPECT_TRUE(StillPending(left));
}

// A branch of 400 would exceed the run of 300, so the tee keeps its legs, its size text and its
// drawing, and a reducer bridges the difference. Its text is 400x300 because the larger size comes
// first, even though it belongs to the piece.
TEST_F(RoundRunEndReworkTest, ABranchResizedAboveTheRunKeepsTheTeeWithAReducer)
{
    const host::ObjectId tee = Tee(300, 300, 300);
    const host::ObjectId branch = RoundPiece({0, 200, 0}, {0, 1200, 0}, L"400");
    host::ObjectIdList newParts;
    (void)DuctCore_AdjustRoundRunEnd({tee, branch}, L"400", {L"0", L"300"}, {branch},
                                         newParts);
    ExpectLegs(tee, L"300", L"300", L"300");
    EXPECT_EQ(Attr(tee, L"SSP1"), L"old");
    EXPECT_TRUE(FittingRebuildCalls().empty());
    EXPECT_EQ(ReducerSizes(), (std::vector<std::wstring>{L"400x300"}));
    // The one new part is the short piece between fitting and reducer; the reducer itself is found
    // through its part code and not through this list.
    EXPECT_EQ(newParts.size(), 1u);
}

// Both run legs share one size, so raising the left leg to 250 raises D3 as well. The right-hand
// piece is still 200 and no longer matches its port, which is why the reducer appears on that side
// and not at the resized piece.
TEST_F(RoundRunEndReworkTest, ARunLegResizedAboveTheRunWidensItWithAReducerTowardsTheOtherLeg)
{
    const host::ObjectId tee = Tee(200, 150, 200);
    const host::ObjectId left = RoundPiece({-1200, 0, 0}, {-200, 0, 0}, L"250");
    const host::ObjectId right = RoundPiece({200, 0, 0}, {1200, 0, 0}, L"200");
    const host::ObjectId branch = RoundPiece({0, 200, 0}, {0, 1200, 0}, L"150");
    host::ObjectIdList newParts;
    (void)DuctCore_AdjustRoundRunEnd({tee, left}, L"250", {L"0", L"200"},
                                         {left, right, branch}, newParts);
    ExpectLegs(tee, L"250", L"150", L"250");
    EXPECT_EQ(Attr(tee, L"SSP1"), L"250x150x250");
    // Only membership is checked here, since the reducer adds further changes and the order is not
    // what this test is about.
    const host::ObjectIdList reported = Reported();
    for (const host::ObjectId part : {tee, left, right, branch})
        EXPECT_NE(std::find(reported.begin(), reported.end(), part), reported.end());
    // The reducer goes between the tee and the other run leg, whose piece keeps 200.
    EXPECT_EQ(ReducerSizes(), (std::vector<std::wstring>{L"250x200"}));
    EXPECT_EQ(Attr(right, L"S120"), L"200");
    EXPECT_EQ(newParts.size(), 1u);
}

TEST_F(RoundRunEndReworkTest, AReducerBeyondTheOtherRunLegDecidesTheRunSize)
{
    struct Case {
        const char* name;
        const wchar_t* newSize;   // also the rebuilt piece's S120
        const wchar_t* beyondSize;
        // Goes into S304 only. The piece beyond is drawn 2000 long in both cases, so a shorter
        // piece here means one with a smaller S304: 500 against the run piece's 1000.
        const wchar_t* beyondLength;
        const wchar_t* runLegs;  // D1 and D3 afterwards
        bool runPieceErased;
        std::vector<std::wstring> reducers;
    };
    // The tee runs 200 with a 150 branch leg; the piece at its other run leg is 200 and 1000
    // long, a reducer at its far end, a piece beyond that.
    const Case cases[] = {
        {"new 300 beyond a shorter piece: the run piece and its reducer give way", L"300",
         L"200", L"500", L"300", true, {L"300x200"}},
        {"new 150 below the run: the run keeps 200, a reducer at the rebuilt piece", L"150",
         L"300", L"2000", L"200", false, {L"200x150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearReported();
        const host::ObjectId tee = Tee(200, 150, 200);
        const host::ObjectId rebuilt = RoundPiece({-1200, 0, 0}, {-200, 0, 0}, c.newSize);
        const host::ObjectId runPiece = RoundPiece({200, 0, 0}, {1200, 0, 0}, L"200");
        const host::ObjectId reducer = duct->PartAt(
            L"RBHP-R01", {1300, 0, 0}, {{1200, 0, 0}, {1400, 0, 0}}, 2, {{L"S401", L"2500"}});
        duct->SetLink(reducer, Link());
        // Called once the hand-placed reducer exists, so ReducerSizes() later returns only what
        // the rework made, including in the case where the old reducer stays.
        Forget();
        const host::ObjectId beyond = duct->Piece(
            L"RT-R02", {1400, 0, 0}, {3400, 0, 0}, 2,
            {{L"S120", c.beyondSize}, {L"S401", L"2500"}, {L"S304", c.beyondLength}});
        duct->SetLink(beyond, Link());
        host::ObjectIdList newParts;
        (void)DuctCore_AdjustRoundRunEnd({tee, rebuilt}, c.newSize, {L"0", L"200"},
                                             {rebuilt, runPiece, reducer, beyond}, newParts);
        ExpectLegs(tee, c.runLegs, L"150", c.runLegs);
        EXPECT_EQ(Attr(tee, L"SSP1"),
                  std::wstring(c.runLegs) + L"x150x" + std::wstring(c.runLegs));
        // An erased part no longer opens for reading, so a failed open is the sign that the piece
        // or its reducer was removed.
        EXPECT_EQ(!host::OpenForRead<host::Entity>(runPiece), c.runPieceErased);
        EXPECT_EQ(!host::OpenForRead<host::Entity>(reducer), c.runPieceErased);
        // Once the run piece and its reducer are gone, the piece beyond is refitted to the
        // tee and the new reducer's short piece starts at the tee's port.
        ASSERT_EQ(newParts.size(), 1u);
        const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(newParts[0]);
        ASSERT_GE(ends.size(), 2u);
        // The new short piece starts at the port that received the reducer: the far run port when
        // the run piece gave way, the rebuilt piece's port when the run kept its size.
        const host::Point3d port = c.runPieceErased ? host::Point3d{200, 0, 0}
                                                    : host::Point3d{-200, 0, 0};
        // Either end may be the one at the port, because the order of the connection points is not
        // part of what is checked.
        EXPECT_TRUE(SamePoint(ends[0], port, 0.05) || SamePoint(ends[1], port, 0.05));
        EXPECT_EQ(ReducerSizes(), c.reducers);
        EXPECT_EQ(newParts.size(), 1u);
    }
}

// What happens at the head depends on the fitting's kind: an RBTD is resized and rebuilt, a bend
// is kept and gets a reducer, and a tee is changed only if it has three legs and one of them meets
// the piece.
TEST_F(RoundRunEndReworkTest, TheHeadFittingByItsKind)
{
    struct Case {
        const char* name;
        const wchar_t* fittingName;
        std::vector<host::Point3d> ports;
        // When false the piece is drawn 50 to the side, ending at (-200, 50), so neither of its
        // ends coincides with a port of the tee.
        bool pieceTouches;
        const wchar_t* d1;  // expected afterwards
        const wchar_t* d2;
        std::size_t redraws;
        std::vector<std::wstring> reducers;
    };
    const Case cases[] = {
        {"RBTD takes the new size on both legs", L"RBTD-R01", {{-200, 0, 0}, {200, 0, 0}}, true,
         L"150", L"150", 1, {}},
        {"a bend keeps its size with a reducer", L"RBL-R01", {{-200, 0, 0}, {0, 200, 0}}, true,
         L"200", L"200", 0, {L"200x150"}},
        {"a tee with no leg at the join point stays", L"RBT-R02",
         {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}}, false, L"200", L"200", 0, {}},
        {"a tee with two legs only stays", L"RBT-R03", {{-200, 0, 0}, {200, 0, 0}}, true, L"200",
         L"200", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one drawing and share one recorder, so both the recorded calls and the
        // known reducers are reset before each case.
        FittingRebuildCalls().clear();
        Forget();
        const host::ObjectId fitting =
            Fitting(c.fittingName, c.ports, {c.fittingName, L"D1:200", L"D2:200", L"D3:200"});
        const host::ObjectId piece =
            c.pieceTouches ? RoundPiece({-1200, 0, 0}, {-200, 0, 0}, L"150")
                           : RoundPiece({-1200, 50, 0}, {-200, 50, 0}, L"150");
        host::ObjectIdList newParts;
        // The result is 0 in every case, including the two where the tee is left alone, so callers
        // cannot tell from it whether anything changed.
        EXPECT_EQ(DuctCore_AdjustRoundRunEnd({fitting, piece}, L"150", {L"0", L"200"},
                                                 {piece}, newParts),
                  0);
        EXPECT_EQ(Para(fitting, L"D1:"), c.d1);
        EXPECT_EQ(Para(fitting, L"D2:"), c.d2);
        EXPECT_EQ(FittingRebuildCalls().size(), c.redraws);
        EXPECT_EQ(ReducerSizes(), c.reducers);
        // Each reducer brings exactly one short piece with it, so the two counts have to agree.
        EXPECT_EQ(newParts.size(), c.reducers.size());
    }
}

// Each run breaks a different condition: a fitting followed by a fitting, a piece at the head, and
// a list with no second part. The tee and branch are sized as in the test where D2 drops to 200,
// so a run accepted by mistake would show in the legs.
TEST_F(RoundRunEndReworkTest, NothingHappensUnlessAFittingHeadsAStraightPiece)
{
    const host::ObjectId tee = Tee(300, 300, 300);
    const host::ObjectId branch = RoundPiece({0, 200, 0}, {0, 1200, 0}, L"200");
    host::ObjectIdList newParts;
    for (const host::ObjectIdList& run :
         {host::ObjectIdList{tee, tee}, host::ObjectIdList{branch, branch},
          host::ObjectIdList{tee}}) {
        (void)DuctCore_AdjustRoundRunEnd(run, L"200", {L"0", L"300"}, {branch}, newParts);
    }
    // Checked once after all three calls; legs, rebuilds, reports and new parts would all keep the
    // trace of any one of them.
    ExpectLegs(tee, L"300", L"300", L"300");
    EXPECT_TRUE(FittingRebuildCalls().empty());
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(newParts.empty());
}

}  // namespace
