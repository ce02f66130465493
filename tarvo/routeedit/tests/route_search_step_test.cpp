// One step of the route network search: which neighbours the walk follows, which end it, and the
// part it goes on at, under the simple rules and under the rework pair table.
#include "tarvo/routeedit/rework/route_search_step.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RouteSearchStepTest : public tarvo::testing::RouteDrawingTest {
protected:
    void TearDown() override
    {
        gRouteSearchMode2 = 0;
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        const host::ObjectId id =
            builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2, {{L"S401", L"1000"}});
        all.push_back(id);
        return id;
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        const host::ObjectId id = builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks,
                                                  2, {{L"S401", L"1000"}});
        all.push_back(id);
        return id;
    }
    struct Outcome {
        int result = -1, code = 0;
        host::ObjectIdList follow, ends;
        host::ObjectId next;
        host::Point3d nextPoint;
    };
    Outcome Step(int searchKind, int firstMode, int secondMode, host::ObjectId previous,
                 host::ObjectId current, const host::ObjectIdList& neighbours,
                 host::Point3d arrival, int passStands = 0, int code = 0)
    {
        Outcome o;
        o.code = code;
        o.follow = {previous};  // emptied by the step
        o.result = RouteEdit_SearchStep(searchKind, firstMode, secondMode, previous, current, all,
                                        2, neighbours, o.follow, o.ends, arrival, o.next,
                                        o.nextPoint, o.code, passStands);
        return o;
    }
    host::ObjectIdList all;

private:
    int m_serial = 0;
};

TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnOrdinaryNeighbourIsFollowedAndItsPiecesEndTheWalk)
{
    const host::ObjectId from = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {400, 0, 0});
    const Outcome o = Step(4, 0, 0, host::ObjectId{}, from, {elbow}, {0, 0, 0});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.code, 99);
    EXPECT_EQ(o.follow, host::ObjectIdList{elbow});
    EXPECT_EQ(o.ends, (host::ObjectIdList{from, beyond})) << "every piece at the neighbour";
    EXPECT_TRUE(o.next.IsNull());
}

TEST_F(RouteSearchStepTest, BendToBendUnderTheSimpleRulesEndsAtTheBendAndThePiecesBeyond)
{
    const host::ObjectId previous = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId first = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId second = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    for (int firstMode : {0, 1}) {
        SCOPED_TRACE(firstMode);
        const Outcome bare = Step(4, firstMode, 0, previous, first, {second}, {0, 0, 0});
        EXPECT_EQ(bare.code, 7);
        EXPECT_EQ(bare.result, 1);
        EXPECT_EQ(bare.ends, host::ObjectIdList{second});
        EXPECT_TRUE(bare.next.IsNull());
    }
    const host::ObjectId beyond = Piece({100, 100, 0}, {100, 400, 0});
    const Outcome o = Step(4, 1, 0, previous, first, {second}, {0, 0, 0});
    EXPECT_EQ(o.code, 7);
    EXPECT_EQ(o.ends, (host::ObjectIdList{second, beyond}));
    EXPECT_TRUE(o.follow.empty());
}

TEST_F(RouteSearchStepTest, AStandSymbolMetTwiceKeepsTheCodeOfTheFirstMeeting)
{
    const host::ObjectId previous = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId bend = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    const host::ObjectId standA = Part(L"RBS-", {0, 100, 0}, {{0, 100, 0}});
    const host::ObjectId standB = Part(L"RBS-", {0, 100, 0}, {{0, 100, 0}});
    struct Case {
        int firstMode, code;
        bool standsFollowed;
    };
    for (const Case& c : {Case{0, 15, false}, Case{1, 16, true}}) {
        SCOPED_TRACE(c.firstMode);
        const Outcome o = Step(4, c.firstMode, 0, previous, bend, {standA, standB}, {0, 0, 0});
        EXPECT_EQ(o.code, c.code);
        const host::ObjectIdList stands{standA, standB};
        if (c.standsFollowed) {
            EXPECT_EQ(o.follow, (host::ObjectIdList{standA, standB, previous}));
            EXPECT_TRUE(o.ends.empty());
        } else {
            EXPECT_EQ(o.follow, host::ObjectIdList{previous});
            EXPECT_EQ(o.ends, stands);
            EXPECT_EQ(o.result, 1);
        }
    }
    const Outcome earlier = Step(4, 0, 0, previous, bend, {standA}, {0, 0, 0}, 0, 8);
    EXPECT_EQ(earlier.code, 8) << "a code set before the step stays";
}

TEST_F(RouteSearchStepTest, UnderTheTableOneCandidatePieceIsWhereTheWalkGoesOn)
{
    const host::ObjectId previous = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId hopper = Part(L"RBHP-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome o = Step(4, 0, 1, previous, elbow, {hopper}, {0, 0, 0});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.next, beyond);
    EXPECT_TRUE(o.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(o.follow, host::ObjectIdList{hopper});
    EXPECT_TRUE(o.ends.empty());
}

TEST_F(RouteSearchStepTest, APlainPairUnderTheTableEndsTheWalkAtThatNeighbour)
{
    const host::ObjectId from = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {400, 0, 0});
    const Outcome o = Step(4, 0, 1, host::ObjectId{}, from, {elbow}, {0, 0, 0});
    EXPECT_EQ(o.result, 0);
    EXPECT_TRUE(o.follow.empty());
    EXPECT_EQ(o.ends, (host::ObjectIdList{elbow, from, beyond}));
    EXPECT_TRUE(o.next.IsNull());
}

TEST_F(RouteSearchStepTest, AStandIsPassedIntoItsOtherPieceOnlyWithoutThePassStandsFlag)
{
    const host::ObjectId before = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId stand = Part(L"RBSTU-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId after = Piece({100, 0, 0}, {400, 0, 0});
    struct Case {
        int passStands, mode2, result;
        bool passes;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{1, 0, 1, false}, Case{0, 1, 1, false}}) {
        SCOPED_TRACE(c.passStands * 10 + c.mode2);
        gRouteSearchMode2 = c.mode2;
        const Outcome o = Step(3, 0, 1, before, stand, {}, {0, 0, 0}, c.passStands);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.next.IsNull(), !c.passes);
        if (c.passes) {
            EXPECT_EQ(o.next, after);
            EXPECT_TRUE(o.ends.empty());
        } else {
            EXPECT_EQ(o.ends, host::ObjectIdList{after});
        }
    }
}

// An RBRD symbol reached from a piece, with a riser tee beyond it: the walk goes on into the
// riser tee's other piece, or, told to pass stands (or under the mode-2 switch), ends with it.
TEST_F(RouteSearchStepTest, AnRbrdBeforeARiserTeeGoesOnIntoItsOtherPieceUnlessStandsArePassed)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId riser = Part(L"RBSTU-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome o = Step(4, 0, 1, previous, rbrd, {riser}, {0, 0, 0});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.code, 110);
    EXPECT_EQ(o.next, beyond);
    EXPECT_TRUE(o.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(o.follow, host::ObjectIdList{riser});
    EXPECT_EQ(o.ends, host::ObjectIdList{previous}) << "the piece at the RBRD's height";
    for (int mode2 : {0, 1}) {
        SCOPED_TRACE(mode2);
        gRouteSearchMode2 = mode2;
        const Outcome passed = Step(4, 0, 1, previous, rbrd, {riser}, {0, 0, 0}, 1 - mode2);
        EXPECT_EQ(passed.result, 1);
        EXPECT_EQ(passed.code, 1110);
        EXPECT_TRUE(passed.next.IsNull());
        EXPECT_EQ(passed.follow, host::ObjectIdList{riser});
        EXPECT_EQ(passed.ends, (host::ObjectIdList{previous, beyond}));
    }
}

// An RBRD symbol with a tee beyond it, reached on the tee's run: the walk goes on along the run
// with the branch in the end list, or ends there with both when stands are passed.
TEST_F(RouteSearchStepTest, AnRbrdBeforeATeeGoesOnAlongTheTeesRunUnlessStandsArePassed)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId tee =
        Part(L"RBT-", {150, 0, 0}, {{100, 0, 0}, {200, 0, 0}, {150, 50, 0}});
    const host::ObjectId run = Piece({200, 0, 0}, {500, 0, 0});
    const host::ObjectId branch = Piece({150, 50, 0}, {150, 400, 0});
    for (int firstMode : {0, 1}) {
        SCOPED_TRACE(firstMode);
        const Outcome o = Step(4, firstMode, 1, previous, rbrd, {tee}, {0, 0, 0});
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.code, 117);
        EXPECT_EQ(o.next, run);
        EXPECT_TRUE(o.nextPoint.IsEqualTo({500, 0, 0}));
        EXPECT_EQ(o.follow, host::ObjectIdList{tee});
        EXPECT_EQ(o.ends, host::ObjectIdList{branch});
    }
    for (int mode2 : {0, 1}) {
        SCOPED_TRACE(mode2);
        gRouteSearchMode2 = mode2;
        const Outcome passed = Step(4, 0, 1, previous, rbrd, {tee}, {0, 0, 0}, 1 - mode2);
        EXPECT_EQ(passed.result, 1);
        EXPECT_EQ(passed.code, 1117);
        EXPECT_TRUE(passed.next.IsNull());
        EXPECT_EQ(passed.follow, host::ObjectIdList{tee});
        EXPECT_EQ(passed.ends, (host::ObjectIdList{run, branch}));
    }
}

// A tee of representation VsNo 1 under the simple rules: reached along its run with the
// neighbour at the run's other end it is passed (code 50 following both, 52 with the first mode
// ending at the neighbour), with the neighbour at its branch the branch route ends the walk (53),
// and reached at its branch the neighbour and its pieces end it without a next part (51).
TEST_F(RouteSearchStepTest, ATeeOfVsNoOneIsPassedAlongItsRunAndEndsTheWalkAtItsBranch)
{
    const host::ObjectId previous = Piece({-400, 0, 0}, {-100, 0, 0});
    const host::ObjectId tee =
        Part(L"RBT-", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}});
    ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_DUCTPARA", {L"VsNo:1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId runElbow = Part(L"RBL-", {150, 0, 0}, {{100, 0, 0}, {150, 50, 0}});
    const host::ObjectId runBeyond = Piece({150, 50, 0}, {150, 400, 0});
    const host::ObjectId branchElbow = Part(L"RBL-", {0, 150, 0}, {{0, 100, 0}, {50, 150, 0}});
    const host::ObjectId branchBeyond = Piece({50, 150, 0}, {400, 150, 0});
    struct Case {
        host::Point3d arrival;
        host::ObjectId neighbour;
        int firstMode, code, result;
        host::ObjectIdList follow, ends;
    };
    const Case cases[] = {
        {{-100, 0, 0}, runElbow, 0, 50, 1, {tee, runElbow}, {}},
        {{-100, 0, 0}, runElbow, 1, 52, 1, {tee}, {runElbow}},
        {{-100, 0, 0}, branchElbow, 0, 53, 1, {tee}, {branchElbow, branchBeyond}},
        {{-100, 0, 0}, branchElbow, 1, 53, 1, {tee}, {branchElbow, branchBeyond}},
        {{0, 100, 0}, runElbow, 0, 51, 0, {}, {runElbow, runBeyond}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " first mode " + std::to_string(c.firstMode));
        const Outcome o = Step(4, c.firstMode, 0, previous, tee, {c.neighbour}, c.arrival);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.follow, c.follow);
        EXPECT_EQ(o.ends, c.ends);
        EXPECT_TRUE(o.next.IsNull());
    }
}

// The same tee under the rework pair table, with an RBRD symbol at its run's other end: reached
// along its run the RBRD, the route beyond it and the branch end the walk (153); reached at its
// branch the walk goes on without a next part (150, the RBRD followed under the first mode), or
// ends at the RBRD when stands are passed (1150).
TEST_F(RouteSearchStepTest, UnderTheTableATeeOfVsNoOneHandsTheRbrdAtItsRunToTheWalk)
{
    const host::ObjectId alongRun = Piece({-400, 0, 0}, {-100, 0, 0});
    const host::ObjectId tee =
        Part(L"RBT-", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}});
    ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_DUCTPARA", {L"VsNo:1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId rbrd = Part(L"RBRD-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const host::ObjectId atBranch = Piece({0, 100, 0}, {0, 400, 0});
    struct Case {
        bool onRun;
        int firstMode, passStands, code, result;
        host::ObjectIdList follow, ends;
    };
    const Case cases[] = {
        {true, 0, 0, 153, 0, {tee}, {rbrd, beyond, atBranch}},
        {false, 0, 0, 150, 0, {tee}, {}},
        {false, 1, 0, 150, 0, {tee, rbrd}, {}},
        {false, 0, 1, 1150, 1, {tee}, {rbrd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " first mode " + std::to_string(c.firstMode));
        const Outcome o =
            c.onRun ? Step(4, c.firstMode, 1, alongRun, tee, {rbrd}, {-100, 0, 0}, c.passStands)
                    : Step(4, c.firstMode, 1, atBranch, tee, {rbrd}, {0, 100, 0}, c.passStands);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.follow, c.follow);
        EXPECT_EQ(o.ends, c.ends);
        EXPECT_TRUE(o.next.IsNull());
    }
}

// An RBRD symbol before a 90-degree elbow whose insertion point also holds a riser stand and a
// second elbow at the riser's upper level: the stand, the elbows and the RBRD's piece are taken
// (104) and the one candidate piece beyond the first elbow is where the walk goes on; told to pass
// stands the walk ends with the upper level's elbow, the stand and the upper level's piece beside
// (1104). At the elbow the connection look-up keeps the riser stand and the parts at the riser's
// far level only, so the piece the walk came from is not listed beside again.
TEST_F(RouteSearchStepTest, AnRbrdBeforeARiserOfElbowsTakesTheStandAndGoesOnBeyondTheFirstElbow)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    const host::ObjectId beyond = Piece({100, 100, 0}, {100, 400, 0});
    // The stand is the riser between the two levels: from 1000 up by its length to 3000.
    const host::ObjectId stand = builder->PartAt(L"RBS-RISER", {100, 0, 0}, {{100, 0, 0}}, 2,
                                                 {{L"S401", L"1000"}, {L"S304", L"2000"}});
    all.push_back(stand);
    const host::ObjectId upper = builder->PartAt(L"RB90L-UP", {100, 0, 0},
                                                 {{100, 0, 0}, {100, -100, 0}}, 2,
                                                 {{L"S401", L"3000"}});
    all.push_back(upper);
    const host::ObjectId upperPiece =
        builder->Piece(L"RT-UP", {100, -100, 0}, {100, -400, 0}, 2, {{L"S401", L"3000"}});
    all.push_back(upperPiece);

    const Outcome o = Step(4, 1, 1, previous, rbrd, {elbow}, {0, 0, 0});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.code, 104);
    EXPECT_EQ(o.next, beyond);
    EXPECT_TRUE(o.nextPoint.IsEqualTo({100, 400, 0}));
    EXPECT_EQ(o.follow, (host::ObjectIdList{elbow, upper, stand}));
    EXPECT_TRUE(o.ends.empty());

    const Outcome passed = Step(4, 1, 1, previous, rbrd, {elbow}, {0, 0, 0}, 1);
    EXPECT_EQ(passed.result, 1);
    EXPECT_EQ(passed.code, 1104);
    EXPECT_TRUE(passed.next.IsNull());
    EXPECT_EQ(passed.follow, host::ObjectIdList{elbow});
    EXPECT_EQ(passed.ends, (host::ObjectIdList{upper, stand, upperPiece}));

    // Under the simple rules the walk ends there with the other level beside (4).
    const Outcome simple = Step(4, 0, 0, previous, rbrd, {elbow}, {0, 0, 0});
    EXPECT_EQ(simple.result, 1);
    EXPECT_EQ(simple.code, 4);
    EXPECT_TRUE(simple.next.IsNull());
    EXPECT_EQ(simple.follow, host::ObjectIdList{elbow});
    EXPECT_EQ(simple.ends, (host::ObjectIdList{upper, stand, upperPiece}));
}

// A row of three RBRD symbols: from the first, the RBRD neighbour is crossed to the third and
// the walk goes on into the piece beyond it (113 under the table, 13 under the simple rules).
TEST_F(RouteSearchStepTest, ARowOfRbrdSymbolsIsCrossedIntoThePieceBeyondIt)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId first = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId second = Part(L"RBRD-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId third = Part(L"RBRD-", {200, 0, 0}, {{200, 0, 0}, {300, 0, 0}});
    const host::ObjectId beyond = Piece({300, 0, 0}, {600, 0, 0});
    for (int secondMode : {1, 0}) {
        SCOPED_TRACE(secondMode);
        const Outcome o = Step(4, 0, secondMode, previous, first, {second}, {0, 0, 0});
        EXPECT_EQ(o.code, secondMode != 0 ? 113 : 13);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.next, beyond);
        EXPECT_TRUE(o.nextPoint.IsEqualTo({600, 0, 0}));
        EXPECT_EQ(o.follow, (host::ObjectIdList{previous, second, third}));
        EXPECT_TRUE(o.ends.empty());
    }
}

// A 90-degree elbow before a riser tee: with the first mode set the riser tee is the turn and
// the pieces at it end the walk (118); with the first mode clear the second pair table lets the
// pair through, so under the table it ends the walk at that neighbour.
TEST_F(RouteSearchStepTest, AnElbowBeforeARiserTeeTurnsThereOnlyWithTheFirstMode)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId riser = Part(L"RBSTU-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome turned = Step(4, 1, 1, previous, elbow, {riser}, {0, 0, 0});
    EXPECT_EQ(turned.result, 0);
    EXPECT_EQ(turned.code, 118);
    EXPECT_EQ(turned.follow, host::ObjectIdList{riser});
    EXPECT_EQ(turned.ends, host::ObjectIdList{beyond});
    EXPECT_TRUE(turned.next.IsNull());

    const Outcome plain = Step(4, 0, 1, previous, elbow, {riser}, {0, 0, 0});
    EXPECT_EQ(plain.result, 0);
    EXPECT_EQ(plain.code, 0);
    EXPECT_TRUE(plain.follow.empty());
    EXPECT_EQ(plain.ends, (host::ObjectIdList{riser, beyond}));
    EXPECT_TRUE(plain.next.IsNull());
}

// The same pair under the simple rules: the riser tee is the turn and the next part, the elbow
// and the turn are followed and the pieces at the riser tee end the walk (8).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnElbowBeforeARiserTeeMakesItTheTurn)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId riser = Part(L"RBSTU-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    for (int firstMode : {0, 1}) {
        SCOPED_TRACE(firstMode);
        const Outcome o = Step(4, firstMode, 0, previous, elbow, {riser}, {0, 0, 0});
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.code, 8);
        EXPECT_EQ(o.follow, (host::ObjectIdList{elbow, riser}));
        EXPECT_EQ(o.ends, host::ObjectIdList{beyond});
        EXPECT_EQ(o.next, riser);
    }
}

// An RBRD symbol before an RBL elbow: the simple rules end the walk with the elbow followed and
// its piece beside (1); under the table the elbow's one piece is where the walk goes on, and with
// stands passed the pair is followed and its piece ends the walk (1200).
TEST_F(RouteSearchStepTest, AnRbrdBeforeAnElbowEndsOrGoesOnByTheRules)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RBL-", {150, 0, 0}, {{100, 0, 0}, {150, 50, 0}});
    const host::ObjectId beyond = Piece({150, 50, 0}, {150, 400, 0});

    const Outcome simple = Step(4, 0, 0, previous, rbrd, {elbow}, {0, 0, 0});
    EXPECT_EQ(simple.result, 1);
    EXPECT_EQ(simple.code, 1);
    EXPECT_EQ(simple.follow, host::ObjectIdList{elbow});
    EXPECT_EQ(simple.ends, host::ObjectIdList{beyond});
    EXPECT_TRUE(simple.next.IsNull());

    const Outcome table = Step(4, 0, 1, previous, rbrd, {elbow}, {0, 0, 0});
    EXPECT_EQ(table.result, 0);
    EXPECT_EQ(table.code, 0);
    EXPECT_EQ(table.next, beyond);
    EXPECT_TRUE(table.nextPoint.IsEqualTo({150, 400, 0}));
    EXPECT_EQ(table.follow, host::ObjectIdList{elbow});
    EXPECT_TRUE(table.ends.empty());

    const Outcome passed = Step(4, 0, 1, previous, rbrd, {elbow}, {0, 0, 0}, 1);
    EXPECT_EQ(passed.result, 1);
    EXPECT_EQ(passed.code, 1200);
    EXPECT_EQ(passed.follow, (host::ObjectIdList{rbrd, elbow}));
    EXPECT_EQ(passed.ends, host::ObjectIdList{beyond});
    EXPECT_TRUE(passed.next.IsNull());
}

// An RBRD symbol before a tee reached on its run, under the simple rules: the walk goes on along
// the run with the branch beside (17), or with the first mode set ends with both beside (18).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnRbrdBeforeATeeGoesOnAlongItsRunOrEnds)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId tee =
        Part(L"RBT-", {150, 0, 0}, {{100, 0, 0}, {200, 0, 0}, {150, 50, 0}});
    const host::ObjectId run = Piece({200, 0, 0}, {500, 0, 0});
    const host::ObjectId branch = Piece({150, 50, 0}, {150, 400, 0});

    const Outcome along = Step(4, 0, 0, previous, rbrd, {tee}, {0, 0, 0});
    EXPECT_EQ(along.result, 0);
    EXPECT_EQ(along.code, 17);
    EXPECT_EQ(along.next, run);
    EXPECT_TRUE(along.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(along.follow, (host::ObjectIdList{rbrd, tee}));
    EXPECT_EQ(along.ends, host::ObjectIdList{branch});

    const Outcome ended = Step(4, 1, 0, previous, rbrd, {tee}, {0, 0, 0});
    EXPECT_EQ(ended.result, 1);
    EXPECT_EQ(ended.code, 18);
    EXPECT_TRUE(ended.next.IsNull());
    EXPECT_EQ(ended.follow, (host::ObjectIdList{rbrd, tee}));
    EXPECT_EQ(ended.ends, (host::ObjectIdList{branch, run}));
}

// A riser tee before a 90-degree elbow under the simple rules: with one piece at the elbow and
// nothing beyond the riser tee the walk ends with the elbow and its piece beside (19); with two
// pieces at the elbow it goes on without a next part (9).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesARiserTeeBeforeAnElbowEndsOrLeavesTheTurnOpen)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId riser = Part(L"RBSTU-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    const host::ObjectId up = Piece({100, 100, 0}, {100, 400, 0});
    for (int firstMode : {0, 1}) {
        SCOPED_TRACE(firstMode);
        const Outcome o = Step(4, firstMode, 0, previous, riser, {elbow}, {0, 0, 0});
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.code, 19);
        EXPECT_TRUE(o.follow.empty());
        EXPECT_EQ(o.ends, (host::ObjectIdList{elbow, up}));
        EXPECT_TRUE(o.next.IsNull());
    }
    const host::ObjectId down = Piece({100, 0, 0}, {100, -300, 0});
    const Outcome open = Step(4, 0, 0, previous, riser, {elbow}, {0, 0, 0});
    EXPECT_EQ(open.result, 0);
    EXPECT_EQ(open.code, 9);
    EXPECT_TRUE(open.follow.empty());
    EXPECT_EQ(open.ends, (host::ObjectIdList{elbow, down, up})) << "by the elbow's points";
    EXPECT_TRUE(open.next.IsNull());
}

// Under the simple rules a stand symbol at a riser tee or at an RBSTR symbol ends the walk with
// the part the walk came from followed and the stand beside (14); any other neighbour of an
// RBSTR symbol ends it with the neighbour and its pieces beside (99).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAStandAtARiserTeeEndsTheWalk)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId stand = Part(L"RBS-", {0, 0, 0}, {{0, 0, 0}});
    const host::ObjectId elbow = Part(L"RBL-", {150, 0, 0}, {{100, 0, 0}, {150, 50, 0}});
    const host::ObjectId beyond = Piece({150, 50, 0}, {150, 400, 0});
    for (const wchar_t* name : {L"RBSTU-", L"RBSTR-"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::ObjectId current = Part(name, {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
        const Outcome o = Step(4, 0, 0, previous, current, {stand}, {0, 0, 0});
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.code, 14);
        EXPECT_EQ(o.follow, host::ObjectIdList{previous});
        EXPECT_EQ(o.ends, host::ObjectIdList{stand});
        EXPECT_TRUE(o.next.IsNull());
    }
    const host::ObjectId rbstr = Part(L"RBSTR-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const Outcome other = Step(4, 0, 0, previous, rbstr, {elbow}, {0, 0, 0});
    EXPECT_EQ(other.result, 1);
    EXPECT_EQ(other.code, 99);
    EXPECT_TRUE(other.follow.empty());
    EXPECT_EQ(other.ends, (host::ObjectIdList{elbow, beyond}));
}

// An RBRD symbol at a tee's branch under the simple rules: the tee is entered at its branch, so
// the walk ends with the pieces of both run ends beside (170).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnRbrdAtATeesBranchEndsTheWalk)
{
    const host::ObjectId previous = Piece({150, 400, 0}, {150, 150, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {150, 150, 0}, {{150, 150, 0}, {150, 50, 0}});
    const host::ObjectId tee =
        Part(L"RBT-", {150, 0, 0}, {{100, 0, 0}, {200, 0, 0}, {150, 50, 0}});
    const host::ObjectId left = Piece({-200, 0, 0}, {100, 0, 0});
    const host::ObjectId right = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome o = Step(4, 0, 0, previous, rbrd, {tee}, {150, 150, 0});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.code, 170);
    EXPECT_EQ(o.follow, (host::ObjectIdList{rbrd, tee}));
    EXPECT_EQ(o.ends, (host::ObjectIdList{left, right}));
    EXPECT_TRUE(o.next.IsNull());
}

// The RBRD before a riser tee under the simple rules: the walk goes on into the riser tee's other
// piece (10), or with the first mode set ends with it beside (22).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnRbrdBeforeARiserTeeGoesOnOrEnds)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId riser = Part(L"RBSTU-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome on = Step(4, 0, 0, previous, rbrd, {riser}, {0, 0, 0});
    EXPECT_EQ(on.result, 0);
    EXPECT_EQ(on.code, 10);
    EXPECT_EQ(on.next, beyond);
    EXPECT_TRUE(on.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(on.follow, host::ObjectIdList{riser});
    EXPECT_EQ(on.ends, host::ObjectIdList{previous});
    const Outcome ended = Step(4, 1, 0, previous, rbrd, {riser}, {0, 0, 0});
    EXPECT_EQ(ended.result, 1);
    EXPECT_EQ(ended.code, 22);
    EXPECT_TRUE(ended.next.IsNull());
    EXPECT_EQ(ended.follow, host::ObjectIdList{riser});
    EXPECT_EQ(ended.ends, (host::ObjectIdList{previous, beyond}));
}

// A riser tee with a 90-degree elbow beside it under the table: without an RBRD symbol beyond
// the riser tee the elbow and its piece end the walk (120); with one, the walk goes on into the
// piece beyond the RBRD with the elbow and the pieces at it beside (111), or ends with those and
// the RBRD's piece when stands are passed (1111).
TEST_F(RouteSearchStepTest, UnderTheTableARiserTeeWithAnElbowBesideGoesOnBeyondItsRbrd)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId riser = Part(L"RBSTU-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    const host::ObjectId up = Piece({100, 100, 0}, {100, 400, 0});
    const Outcome bare = Step(4, 0, 1, previous, riser, {elbow}, {0, 0, 0});
    EXPECT_EQ(bare.result, 0);
    EXPECT_EQ(bare.code, 120);
    EXPECT_TRUE(bare.follow.empty());
    EXPECT_EQ(bare.ends, (host::ObjectIdList{elbow, up}));
    EXPECT_TRUE(bare.next.IsNull());
}

TEST_F(RouteSearchStepTest, UnderTheTableARiserTeeGoesOnIntoThePieceBeyondItsRbrd)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId riser = Part(L"RBSTU-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    const host::ObjectId up = Piece({0, 100, 0}, {0, 400, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome on = Step(4, 0, 1, previous, riser, {elbow}, {0, 0, 0});
    EXPECT_EQ(on.result, 0);
    EXPECT_EQ(on.code, 111);
    EXPECT_EQ(on.next, beyond);
    EXPECT_TRUE(on.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(on.follow, host::ObjectIdList{rbrd});
    EXPECT_EQ(on.ends, (host::ObjectIdList{elbow, previous, up}));
    const Outcome passed = Step(4, 0, 1, previous, riser, {elbow}, {0, 0, 0}, 1);
    EXPECT_EQ(passed.result, 1);
    EXPECT_EQ(passed.code, 1111);
    EXPECT_TRUE(passed.next.IsNull());
    EXPECT_TRUE(passed.follow.empty());
    EXPECT_EQ(passed.ends, (host::ObjectIdList{elbow, previous, up, rbrd, beyond}));
}

// Two 90-degree elbows in a row under the table: with nothing at the second elbow's far point
// the walk ends with both followed (105) or the second beside (1105); with an RBRD symbol there
// the walk goes on into the piece beyond it (106) or ends with them beside (1106).
TEST_F(RouteSearchStepTest, UnderTheTableBendToBendGoesOnOnlyBeyondAnRbrd)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId first = Part(L"RB90L-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId second = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    const Outcome bare = Step(4, 0, 1, previous, first, {second}, {0, 0, 0});
    EXPECT_EQ(bare.result, 1);
    EXPECT_EQ(bare.code, 105);
    EXPECT_EQ(bare.follow, (host::ObjectIdList{first, second}));
    EXPECT_TRUE(bare.ends.empty());
    const Outcome barePassed = Step(4, 0, 1, previous, first, {second}, {0, 0, 0}, 1);
    EXPECT_EQ(barePassed.result, 1);
    EXPECT_EQ(barePassed.code, 1105);
    EXPECT_EQ(barePassed.follow, host::ObjectIdList{first});
    EXPECT_EQ(barePassed.ends, host::ObjectIdList{second});

    const host::ObjectId rbrd = Part(L"RBRD-", {100, 100, 0}, {{100, 100, 0}, {100, 200, 0}});
    const host::ObjectId beyond = Piece({100, 200, 0}, {100, 500, 0});
    const Outcome on = Step(4, 0, 1, previous, first, {second}, {0, 0, 0});
    EXPECT_EQ(on.result, 0);
    EXPECT_EQ(on.code, 106);
    EXPECT_EQ(on.next, beyond);
    EXPECT_TRUE(on.nextPoint.IsEqualTo({100, 500, 0}));
    EXPECT_EQ(on.follow, (host::ObjectIdList{first, second, rbrd}));
    EXPECT_TRUE(on.ends.empty());
    const Outcome passed = Step(4, 0, 1, previous, first, {second}, {0, 0, 0}, 1);
    EXPECT_EQ(passed.result, 1);
    EXPECT_EQ(passed.code, 1106);
    EXPECT_TRUE(passed.next.IsNull());
    EXPECT_EQ(passed.follow, host::ObjectIdList{first});
    EXPECT_EQ(passed.ends, (host::ObjectIdList{second, rbrd, beyond}));
}

// Under the simple rules an RBRD symbol before a 90-degree elbow whose insertion point holds a
// stand symbol and, last, a riser tee: the elbow, the riser tee and the stand are followed and the
// pieces at those symbols end the walk (5).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesAnRbrdBeforeAnElbowAtARiserTeeTurnsThere)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}});
    (void)Piece({100, 100, 0}, {100, 400, 0});
    const host::ObjectId stand = Part(L"RBS-", {100, 0, 0}, {{100, 0, 0}});
    const host::ObjectId riser = Part(L"RBSTD-", {100, 0, 0}, {{100, 0, 0}, {100, -100, 0}});
    const host::ObjectId down = Piece({100, -100, 0}, {100, -400, 0});
    const Outcome o = Step(4, 0, 0, previous, rbrd, {elbow}, {0, 0, 0});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.code, 5);
    EXPECT_TRUE(o.next.IsNull());
    EXPECT_EQ(o.follow, (host::ObjectIdList{elbow, riser, stand}));
    EXPECT_EQ(o.ends, (host::ObjectIdList{previous, down}));
}

// Under the simple rules a riser tee with a 90-degree elbow at its insertion point and an RBRD
// symbol beyond it: the walk goes on into the piece beyond the RBRD (11), or with the first mode
// set leaves it beside with the RBRD (21).
TEST_F(RouteSearchStepTest, UnderTheSimpleRulesARiserTeeGoesOnBeyondItsRbrd)
{
    const host::ObjectId previous = Piece({-300, 0, 0}, {0, 0, 0});
    const host::ObjectId riser = Part(L"RBSTU-", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId elbow = Part(L"RB90L-", {50, 0, 0}, {{50, 0, 0}, {50, 100, 0}});
    const host::ObjectId up = Piece({50, 100, 0}, {50, 400, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {500, 0, 0});
    const Outcome on = Step(4, 0, 0, previous, riser, {elbow}, {0, 0, 0});
    EXPECT_EQ(on.result, 0);
    EXPECT_EQ(on.code, 11);
    EXPECT_EQ(on.next, beyond);
    EXPECT_TRUE(on.nextPoint.IsEqualTo({500, 0, 0}));
    EXPECT_EQ(on.follow, host::ObjectIdList{rbrd});
    EXPECT_EQ(on.ends, (host::ObjectIdList{elbow, up}));
    const Outcome beside = Step(4, 1, 0, previous, riser, {elbow}, {0, 0, 0});
    EXPECT_EQ(beside.result, 0);
    EXPECT_EQ(beside.code, 21);
    EXPECT_TRUE(beside.next.IsNull());
    EXPECT_TRUE(beside.follow.empty());
    EXPECT_EQ(beside.ends, (host::ObjectIdList{elbow, rbrd, up, beyond}));
}

}  // namespace
