// The end fitting of a resized round run: the join point of two parts, the pieces at a
// fitting's legs, the three-leg size text, and the leg sizes a tee takes when the piece at one
// of its legs changes its diameter.
#include "tarvo/duct/rework/round_run_end.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/core/attr_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvo::duct::BesideReducerMode;
using tarvo::duct::RunLegChange;
using tarvo::duct::TeeLegSizes;
using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

// Each leg has its own EXPECT, so a wrong D1 does not hide a wrong D2 or D3. The caller's
// SCOPED_TRACE tells which case the failing leg belongs to.
void ExpectLegs(const TeeLegSizes& actual, const TeeLegSizes& expected)
{
    EXPECT_EQ(actual.d1, expected.d1);
    EXPECT_EQ(actual.d2, expected.d2);
    EXPECT_EQ(actual.d3, expected.d3);
}

// D2 is the branch leg, D1 and D3 are the run. A branch piece of 200 or 300 fits the 300 tee and
// its size becomes D2. At 400 the tee stays 300x300x300 and the reducer flag is set instead. Equal
// sizes need no reducer.
TEST(RoundRunEndBranch, TheBranchTakesTheNewSizeUnlessTheRunIsNarrower)
{
    struct Case {
        const char* name;
        int pieceSize;
        bool reducer;
        TeeLegSizes legs;
    };
    const TeeLegSizes tee{300, 300, 300};
    const Case cases[] = {
        {"run 300, branch piece now 200: 300x200x300", 200, false, {300, 200, 300}},
        {"branch piece now 400: the tee keeps its sizes, a reducer goes in", 400, true,
         {300, 300, 300}},
        {"branch piece now 300: the branch is 300", 300, false, {300, 300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto change = tarvo::duct::PlanBranchChange(tee, c.pieceSize);
        EXPECT_EQ(change.reducer, c.reducer);
        ExpectLegs(change.legs, c.legs);
    }
}

// The plan depends on how the new size compares with D1: larger widens the run, smaller puts a
// reducer at the piece, equal leaves the tee alone.
TEST(RoundRunEndRunLeg, TheRunWidensToALargerNewSizeAndKeepsItsSizeForASmallerOne)
{
    struct Case {
        const char* name;
        int d1, newSize;
        RunLegChange expected;
    };
    const Case cases[] = {
        {"run 200, new 250: D1 and D3 widen, a reducer towards the other leg", 200, 250,
         RunLegChange::WidenRun},
        {"run 300, new 200: a reducer at the piece", 300, 200, RunLegChange::ReducerAtPiece},
        {"run 200, new 200: nothing", 200, 200, RunLegChange::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tarvo::duct::PlanRunLegChange(c.d1, c.newSize), c.expected);
    }
}

TEST(RoundRunEndBesideReducer, TheFarSizeComesFromTheLongerPieceBeyondTheReducer)
{
    struct Case {
        const char* name;
        // In order: the run piece's size and length, whether a piece lies beyond the reducer, and
        // that piece's size and length.
        tarvo::duct::FarRun far;
        int newSize;
        int expected;
    };
    // The size beyond wins when its length is at least the run piece's 500: lengths 800 and 500
    // give 300, while 400 leaves 200. The last case has the longer piece too, but a new size of
    // 150 lies below the run's 200, so 200 stands.
    const Case cases[] = {
        {"nothing beyond: the run piece's size", {200, 500, false, 0, 0}, 250, 200},
        {"a longer piece beyond gives its size", {200, 500, true, 300, 800}, 250, 300},
        {"as long counts as longer", {200, 500, true, 300, 500}, 250, 300},
        {"a shorter piece beyond leaves the run's size", {200, 500, true, 300, 400}, 250, 200},
        {"a new size below the run's keeps the run's", {200, 500, true, 300, 800}, 150, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tarvo::duct::FarSideSize(c.far, c.newSize), c.expected);
    }
}

TEST(RoundRunEndBesideReducer, TheRunTakesTheLargerOfBothSidesAndNeverLessThanTheBranch)
{
    struct Case {
        const char* name;
        int farSize, pieceSize, branchSize, newSize;
        TeeLegSizes legs;
        BesideReducerMode mode;
    };
    // D1 and D3 become the largest of far side, piece and branch, and D2 keeps the branch size:
    // 200, 250 and 150 give 250x150x250. The mode then follows from the new size. Below that run
    // size (200 < 250) the reducer sits at the piece. From the run size up it sits beyond the run
    // if the new size exceeds the far side (250 > 200), and with a far side of 250 none is needed.
    const Case cases[] = {
        {"piece larger than the far side, new below it", 200, 250, 150, 200, {250, 150, 250},
         BesideReducerMode::ReducerAtPiece},
        {"the branch is the floor of the run", 150, 150, 200, 150, {200, 200, 200},
         BesideReducerMode::ReducerAtPiece},
        {"new reaches the run and exceeds the far side", 200, 250, 150, 250, {250, 150, 250},
         BesideReducerMode::ReducerBeyondRun},
        {"new reaches the run, far side as large", 250, 250, 150, 250, {250, 150, 250},
         BesideReducerMode::Nothing},
        {"equal sides pick the far side", 300, 300, 100, 400, {300, 100, 300},
         BesideReducerMode::ReducerBeyondRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto change =
            tarvo::duct::PlanRunLegBesideReducer(c.farSize, c.pieceSize, c.branchSize, c.newSize);
        ExpectLegs(change.legs, c.legs);
        EXPECT_EQ(change.mode, c.mode);
    }
}

class RoundRunEndTest : public DuctRunTest {};

TEST_F(RoundRunEndTest, TheJoinPointIsTheFirstPartsPointOfTheClosestPair)
{
    struct Case {
        const char* name;
        host::Point3d pieceStart;
        int result;
        host::Point3d point;
    };
    // The tee's ports: (2200,2000), (2200,2400), (2000,2200).
    const Case cases[] = {
        {"touching at the free port", {2200, 2400, 0}, 0, {2200, 2400, 0}},
        {"0.04 apart still joins, the tee's point comes back", {2200, 2400.04, 0}, 0,
         {2200, 2400, 0}},
        {"0.05 apart does not join", {2200, 2400.05, 0}, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = duct->DuctPiece(
            L"RT-J01", c.pieceStart, {c.pieceStart.x, c.pieceStart.y + 1000, 0}, 400, 300, 2500);
        // Starts at a value no case expects, so a failing call must reset the point to the origin
        // itself to pass.
        host::Point3d point{9, 9, 9};
        EXPECT_EQ(DuctCore_GetJoinPoint(run.tee, piece, point), c.result);
        EXPECT_TRUE(SamePoint(point, c.point));
    }
    // A null second part is answered like parts that do not meet: -1 and a zeroed point.
    host::Point3d point{9, 9, 9};
    EXPECT_EQ(DuctCore_GetJoinPoint(run.tee, host::ObjectId(), point), -1);
    EXPECT_TRUE(SamePoint(point, {0, 0, 0}));
}

TEST_F(RoundRunEndTest, LegNeighboursAreTheCandidatePiecesAtThoseLegs)
{
    // The leg indexes in the cases count into this list: 0 is the lower run leg, 1 the free upper
    // leg, 2 the branch. Index 3 is one past the end.
    const std::vector<host::Point3d> ports{{2200, 2000, 0}, {2200, 2400, 0}, {2000, 2200, 0}};
    const host::ObjectIdList candidates{run.fan, run.piece1, run.elbow, run.piece2, run.branch};
    struct Case {
        const char* name;
        int first, second;
        host::ObjectId expectFirst, expectSecond;
    };
    const Case cases[] = {
        {"the run's lower leg and the branch", 0, 2, run.piece2, run.branch},
        {"the free upper leg gives none", 1, 0, host::ObjectId(), run.piece2},
        {"a negative or missing index gives none", -1, 3, host::ObjectId(), host::ObjectId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both results start as a real part, so a leg without a neighbour passes only if the call
        // writes a null id over it.
        host::ObjectId first = run.fan;
        host::ObjectId second = run.fan;
        DuctCore_GetLegNeighbours(run.tee, ports, candidates, c.first, c.second, first, second);
        EXPECT_EQ(first, c.expectFirst);
        EXPECT_EQ(second, c.expectSecond);
    }
    // A piece that is no candidate is not found.
    host::ObjectId first;
    host::ObjectId second;
    DuctCore_GetLegNeighbours(run.tee, ports, {run.piece1}, 0, 2, first, second);
    EXPECT_TRUE(first.IsNull());
    EXPECT_TRUE(second.IsNull());
}

TEST_F(RoundRunEndTest, TheTripleSizeTextReadsEachSizeAsAWholeNumber)
{
    // The text is cut at the first character that does not belong to a whole number: 200.7 reads
    // as 200, not rounded to 201, and 300abc reads as 300.
    ASSERT_EQ(DuctCore_SetTripleSizeText(run.tee, L"300", L"200.7", L"300abc"), 0);
    std::wstring size;
    DuctCore_GetAttrValue(run.tee, L"SSP1", size);
    EXPECT_EQ(size, L"300x200x300");
    EXPECT_EQ(DuctCore_SetTripleSizeText(host::ObjectId(), L"1", L"2", L"3"), -1);
}

}  // namespace
