// The route network search over drawn runs: a straight run with elbows picked in its middle,
// equipment at an end, a closed loop, the refusal in a section drawing and the end connections
// of a one-point part.
#include "tarvo/routeedit/rework/route_network_search.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A test draws its parts through Piece and Part, which collect them in members, then calls Group
// once to tie them into one route group, and only then searches. Parts are neighbours where their
// end points or marks coincide, so the coordinates have to match exactly.
class RouteNetworkSearchTest : public tarvo::testing::RouteDrawingTest {
protected:
    void TearDown() override
    {
        // One test sets this global to 2. Left so, it would lift the section refusal for the tests
        // that follow.
        tarvo::rack::SectionEditMode = 0;
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        // The serial is shared with Part and never goes back, so names stay unique even when a
        // test builds the run several times: RT-1, RBL-2, RT-3 and so on.
        return Keep(builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2,
                                   {{L"S401", L"1000"}}));
    }
    // The marks are the part's connection points. Two marks make an elbow, three a tee and one a
    // part at the end of a run.
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        return Keep(builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks, 2,
                                    {{L"S401", L"1000"}}));
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    // Groups whatever members holds at this moment, so a part drawn afterwards is not in the
    // group.
    void Group(const std::wstring& name = L"RTGR00001") { (void)builder->Group(name, members); }
    // A straight run A, elbow, B, elbow, C turning twice; the elbows' names begin with elbow.
    void BuildRun(const std::wstring& elbow = L"RBL-")
    {
        // The joints run (250,0), (300,50), (300,400), (350,450): each is the end of one part and
        // the start of the next, and the run's free ends are (0,0) and (700,450).
        a = Piece({0, 0, 0}, {250, 0, 0});
        e1 = Part(elbow, {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
        b = Piece({300, 50, 0}, {300, 400, 0});
        e2 = Part(elbow, {300, 450, 0}, {{300, 400, 0}, {350, 450, 0}});
        c = Piece({350, 450, 0}, {700, 450, 0});
    }
    // The side of the pick may decide from which end the run is listed, so both directions count
    // as right, but a part missing, doubled or out of place does not.
    static bool IsRunInOrder(const host::ObjectIdList& run, const host::ObjectIdList& expected)
    {
        host::ObjectIdList reversed(expected.rbegin(), expected.rend());
        return run == expected || run == reversed;
    }
    host::ObjectIdList members;
    host::ObjectId a, e1, b, e2, c;
    // Both lists start with a null id in them, so an empty or exact result also proves that the
    // search threw away what the caller's lists held.
    host::ObjectIdList main{host::ObjectId{}}, sub{host::ObjectId{}};

private:
    int m_serial = 0;
};

TEST_F(RouteNetworkSearchTest, ModeZeroTakesThePickedStretchBetweenItsElbowsForEitherPickSide)
{
    BuildRun();
    Group();
    // The two picks lie 10 from either end of b, which runs from y 50 to y 400.
    for (host::Point3d pick : {host::Point3d{300, 60, 0}, host::Point3d{300, 390, 0}}) {
        SCOPED_TRACE(pick.y);
        EXPECT_EQ(RouteEdit_SearchRoute(0, 0, 2, b, {}, pick, 0, main, sub, 0, 0), 0);
        EXPECT_TRUE(IsRunInOrder(main, {e1, b, e2}));
        // The order in this list is left open. With the size fixed at 2, finding a and c proves
        // that nothing else is in it.
        ASSERT_EQ(sub.size(), 2u) << "the pieces beyond the elbows";
        EXPECT_NE(std::find(sub.begin(), sub.end(), a), sub.end());
        EXPECT_NE(std::find(sub.begin(), sub.end(), c), sub.end());
    }
}

TEST_F(RouteNetworkSearchTest, ModesOneAndFourTakeTheWholeRunFromEndToEndWherePicked)
{
    BuildRun();
    Group();
    struct Case {
        int mode;
        char which;
        host::Point3d pick;
    };
    // The middle piece is picked near either joint, the outer pieces 10 from their free ends, so
    // the walk starts both inside the run and at its ends.
    const Case cases[] = {
        {1, 'b', {300, 60, 0}},  {1, 'b', {300, 390, 0}}, {4, 'b', {300, 60, 0}},
        {4, 'b', {300, 390, 0}}, {1, 'a', {10, 0, 0}},    {1, 'c', {690, 450, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.mode) + k.which + std::to_string(k.pick.y));
        const host::ObjectId picked = k.which == 'a' ? a : k.which == 'b' ? b : c;
        EXPECT_EQ(RouteEdit_SearchRoute(k.mode, 0, 2, picked, {}, k.pick, 0, main, sub, 0, 0), 0);
        EXPECT_TRUE(IsRunInOrder(main, {a, e1, b, e2, c}));
        EXPECT_TRUE(sub.empty()) << sub.size() << " parts beside the run";
    }
}

// The 90-degree elbows (plain, "U" and "D") and the incline elbows are passed as "RBL" elbows
// are: modes 1 and 4 take the whole run wherever it is picked, mode 0 the stretch between them.
TEST_F(RouteNetworkSearchTest, NinetyDegreeAndInclineElbowsArePassedAsElbowsInEveryWalk)
{
    // The last name is in lower case, so the elbow must be known by its name whatever the case of
    // the letters.
    const wchar_t* const elbows[] = {L"RB90L-", L"RB90LU-", L"RB90LD-", L"RBSLU-", L"rbsld-"};
    int serial = 10;
    for (const wchar_t* elbow : elbows) {
        SCOPED_TRACE(host::ToUtf8(elbow));
        // The runs of earlier turns stay in the drawing at the same coordinates. Emptying members
        // keeps their parts out of the new group.
        members.clear();
        BuildRun(elbow);
        // The serial starts at 10, so the names go from RTGR00011 to RTGR00015, as long as the
        // default name and different from it.
        Group(L"RTGR000" + std::to_wstring(++serial));  // one route group per run
        for (int mode : {1, 4}) {
            for (host::Point3d pick : {host::Point3d{300, 60, 0}, host::Point3d{300, 390, 0}}) {
                SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(pick.y));
                EXPECT_EQ(RouteEdit_SearchRoute(mode, 0, 2, b, {}, pick, 0, main, sub, 0, 0), 0);
                EXPECT_TRUE(IsRunInOrder(main, {a, e1, b, e2, c})) << main.size() << " parts";
                EXPECT_TRUE(sub.empty()) << sub.size() << " parts beside the run";
            }
        }
        EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
        EXPECT_TRUE(IsRunInOrder(main, {a, e1, b, e2, c}));
        EXPECT_EQ(RouteEdit_SearchRoute(0, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
        EXPECT_TRUE(IsRunInOrder(main, {e1, b, e2}));
        EXPECT_EQ(sub.size(), 2u) << "the pieces beyond the elbows";
        // A count of exactly 1 for both a and c, with the size of 2 above, rules out a piece
        // listed twice.
        EXPECT_EQ(std::count(sub.begin(), sub.end(), a), 1);
        EXPECT_EQ(std::count(sub.begin(), sub.end(), c), 1);
    }
}

// Two elbows touching each other between two pieces: picked at a free end, the second walk goes
// through the chain of elbow symbols into the piece beyond.
TEST_F(RouteNetworkSearchTest, TwoTouchingElbowsArePassedAsAChainFromAFreeEnd)
{
    a = Piece({0, 0, 0}, {250, 0, 0});
    // The elbows share the point (300,50) with no piece between them, so the walk has to step from
    // symbol to symbol.
    e1 = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    e2 = Part(L"RBL-", {300, 100, 0}, {{300, 50, 0}, {350, 100, 0}});
    c = Piece({350, 100, 0}, {700, 100, 0});
    Group();
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    // From a free end the order is fixed: the picked piece comes first and the far end last. The
    // pick on c below gives the same run backwards.
    EXPECT_EQ(main, (host::ObjectIdList{a, e1, e2, c}));
    EXPECT_TRUE(sub.empty());
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, c, {}, {690, 100, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{c, e2, e1, a}));
    EXPECT_TRUE(sub.empty());
}

// Picked next to the two touching elbows, the first walk of modes 1 and 4 passes them as the
// second walk does, so the run still comes back whole from either side.
TEST_F(RouteNetworkSearchTest, TwoTouchingElbowsArePassedAsAChainWhenPickedNextToThem)
{
    a = Piece({0, 0, 0}, {250, 0, 0});
    e1 = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    e2 = Part(L"RBL-", {300, 100, 0}, {{300, 50, 0}, {350, 100, 0}});
    c = Piece({350, 100, 0}, {700, 100, 0});
    Group();
    struct Pick {
        host::ObjectId part;
        host::Point3d point;
    };
    for (int mode : {1, 4}) {
        // Both picks are 10 from an elbow: a ends at x 250 and is picked at 240, c starts at 350
        // and is picked at 360.
        for (const Pick& pick : {Pick{a, {240, 0, 0}}, Pick{c, {360, 100, 0}}}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " picked at x " +
                         std::to_string(pick.point.x));
            EXPECT_EQ(RouteEdit_SearchRoute(mode, 0, 2, pick.part, {}, pick.point, 0, main, sub,
                                            0, 0),
                      0);
            EXPECT_TRUE(IsRunInOrder(main, {a, e1, e2, c})) << main.size() << " parts";
            EXPECT_TRUE(sub.empty()) << sub.size() << " parts beside";
        }
    }
}

// A run of different elbows, picked at its far end on a pipe route.
TEST_F(RouteNetworkSearchTest, AMixedRunOfElbowsIsTakenWholeOnAPipeRoute)
{
    // The pieces and elbows are built with 1 as their last argument and the search gets 1 as its
    // third, where the other tests use 2 for both.
    const host::ObjectId p1 = Keep(builder->Piece(L"RT-P1", {0, 0, 0}, {250, 0, 0}, 1));
    const host::ObjectId l1 = Keep(builder->PartAt(L"RBSLU-1", {300, 0, 0},
                                                   {{250, 0, 0}, {300, 50, 0}}, 1));
    const host::ObjectId p2 = Keep(builder->Piece(L"RT-P2", {300, 50, 0}, {300, 400, 0}, 1));
    const host::ObjectId l2 = Keep(builder->PartAt(L"RB90L-1", {300, 450, 0},
                                                   {{300, 400, 0}, {350, 450, 0}}, 1));
    const host::ObjectId p3 = Keep(builder->Piece(L"RT-P3", {350, 450, 0}, {700, 450, 0}, 1));
    const host::ObjectId l3 = Keep(builder->PartAt(L"RBL-1", {750, 450, 0},
                                                   {{700, 450, 0}, {750, 500, 0}}, 1));
    const host::ObjectId p4 = Keep(builder->Piece(L"RT-P4", {750, 500, 0}, {750, 900, 0}, 1));
    (void)builder->Group(L"*", members);
    // The pick is 10 short of the free end at y 900, so the walk must pass three kinds of elbow in
    // one go to reach p1.
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 1, p4, {}, {750, 890, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_TRUE(IsRunInOrder(main, {p1, l1, p2, l2, p3, l3, p4})) << main.size() << " parts";
    EXPECT_TRUE(sub.empty());
}

// Without the quantity pick-up mode 4 does not walk as mode 1: its first walk goes on through a
// tee along its run, where the first walk of mode 1 ends (the run then starts at the tee).
TEST_F(RouteNetworkSearchTest, ModeFoursFirstWalkGoesOnThroughATeeWhereModeOnesEnds)
{
    const host::ObjectId left = Piece({0, 0, 0}, {250, 0, 0});
    // The tee joins left at (250,0), right at (350,0) and the branch at (300,50), so left, tee and
    // right lie on one line.
    const host::ObjectId tee = Part(L"RBT-", {300, 0, 0}, {{250, 0, 0}, {350, 0, 0}, {300, 50, 0}});
    const host::ObjectId right = Piece({350, 0, 0}, {700, 0, 0});
    const host::ObjectId branch = Piece({300, 50, 0}, {300, 400, 0});
    Group();
    // The pick at x 240 is next to the tee. Mode 1 stops there, so main begins with the tee and
    // both pieces beyond it, branch and right, go to sub.
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, left, {}, {240, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{tee, left}));
    EXPECT_EQ(sub, (host::ObjectIdList{branch, right}));
    // The same pick in mode 4 goes straight on through the tee. Right now opens main, and only the
    // branch is left beside the run.
    EXPECT_EQ(RouteEdit_SearchRoute(4, 0, 2, left, {}, {240, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{right, tee, left}));
    EXPECT_EQ(sub, (host::ObjectIdList{branch}));
}

TEST_F(RouteNetworkSearchTest, ModesOneAndFourRunFromEquipmentToTheFarEndWithTheEquipmentBeside)
{
    const host::ObjectId before = Piece({-400, 0, 0}, {-50, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {0, 0, 0}, {{-50, 0, 0}, {0, 50, 0}});
    const host::ObjectId picked = Piece({0, 50, 0}, {0, 400, 0});
    // The unit has a single connection point, at the end of the picked piece, so the run cannot go
    // on past it.
    const host::ObjectId unit = Part(L"KK-", {0, 450, 0}, {{0, 400, 0}});
    Group();
    for (int mode : {1, 4}) {
        // One pick is near the elbow and the other near the unit. The result must be the same
        // whichever of them the first walk meets.
        for (host::Point3d pick : {host::Point3d{0, 60, 0}, host::Point3d{0, 390, 0}}) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(pick.y));
            EXPECT_EQ(RouteEdit_SearchRoute(mode, 0, 2, picked, {}, pick, 0, main, sub, 0, 0), 0);
            EXPECT_TRUE(IsRunInOrder(main, {before, elbow, picked}));
            EXPECT_EQ(std::count(sub.begin(), sub.end(), unit), 1);
            EXPECT_EQ(std::count(main.begin(), main.end(), unit), 0);
        }
    }
}

TEST_F(RouteNetworkSearchTest, EquipmentAtAnEndIsInTheSubListOnly)
{
    const host::ObjectId before = Piece({-400, 0, 0}, {-50, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {0, 0, 0}, {{-50, 0, 0}, {0, 50, 0}});
    const host::ObjectId picked = Piece({0, 50, 0}, {0, 400, 0});
    const host::ObjectId unit = Part(L"KK-", {0, 450, 0}, {{0, 400, 0}});
    Group();
    // Mode 0 stops at the elbow on one side and at the unit on the other. The elbow still belongs
    // to main, while the unit and the piece beyond the elbow go to sub.
    EXPECT_EQ(RouteEdit_SearchRoute(0, 0, 2, picked, {}, {0, 100, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_TRUE(IsRunInOrder(main, {elbow, picked}));
    EXPECT_EQ(std::count(sub.begin(), sub.end(), unit), 1);
    EXPECT_EQ(std::count(main.begin(), main.end(), unit), 0);
    EXPECT_EQ(std::count(sub.begin(), sub.end(), before), 1);
}

// A loop has no free end to stop a walk, so the search has to notice that it is back at a part it
// already took. If it did not, the test would hang or count parts twice.
TEST_F(RouteNetworkSearchTest, AClosedLoopOfFourPiecesAndFourElbowsEnds)
{
    const host::ObjectId p1 = Piece({50, 0, 0}, {450, 0, 0});
    const host::ObjectId l1 = Part(L"RBL-", {500, 0, 0}, {{450, 0, 0}, {500, 50, 0}});
    const host::ObjectId p2 = Piece({500, 50, 0}, {500, 450, 0});
    const host::ObjectId l2 = Part(L"RBL-", {500, 500, 0}, {{500, 450, 0}, {450, 500, 0}});
    const host::ObjectId p3 = Piece({450, 500, 0}, {50, 500, 0});
    const host::ObjectId l3 = Part(L"RBL-", {0, 500, 0}, {{50, 500, 0}, {0, 450, 0}});
    const host::ObjectId p4 = Piece({0, 450, 0}, {0, 50, 0});
    const host::ObjectId l4 = Part(L"RBL-", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}});
    Group();
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, p1, {}, {100, 0, 0}, 0, main, sub, 0, 0), 0);
    for (host::ObjectId id : {p1, l1, p2, l2, p3, l3, p4, l4}) {
        EXPECT_EQ(std::count(main.begin(), main.end(), id), 1);
    }
    // Four pieces and four elbows. With each found once above, the size leaves no room for a stray
    // entry such as the null id main started with.
    EXPECT_EQ(main.size(), 8u);
}

TEST_F(RouteNetworkSearchTest, ASectionDrawingRefusesTheSearchUnlessTheHubStartedTheRework)
{
    BuildRun();
    Group();
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    // The plan is registered on its own first, then again with a section that names doc, which
    // makes doc the section drawing of that plan.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    // The search must run with the section as the current drawing, not the plan, and the working
    // database has to go with it.
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    host::Transcript::Get().Clear();
    // The refusal empties both lists as well, so a caller that overlooks the -5 does not go on
    // with old parts.
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), -5);
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(sub.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos);
    // With this mode set, the same drawing and the same pick are searched as in a plan. TearDown
    // sets it back to 0.
    tarvo::rack::SectionEditMode = 2;
    EXPECT_EQ(RouteEdit_SearchRoute(0, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_TRUE(IsRunInOrder(main, {e1, b, e2}));
}

TEST_F(RouteNetworkSearchTest, TheEndConnectionsOfAOnePointPartAreRefused)
{
    BuildRun();
    // The single mark lies on the free start of a, so the part touches the run but has no second
    // end.
    const host::ObjectId onePoint = Part(L"RBE-", {0, 0, 0}, {{0, 0, 0}});
    Group();
    // The same part is refused with a different code in each mode, -9 in mode 2 and -2 in mode 1,
    // so a caller should test for a negative result rather than for one value.
    EXPECT_EQ(RouteEdit_SearchRoute(2, 0, 2, onePoint, {}, {0, 0, 0}, 0, main, sub, 0, 0), -9);
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 2, onePoint, {}, {0, 0, 0}, 0, main, sub, 0, 0), -2);
}

}  // namespace
