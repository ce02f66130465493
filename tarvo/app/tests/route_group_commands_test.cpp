// Route joining and route-group maintenance: the elapsed-time split, grouping and attaching the
// ungrouped route parts, the group audit over damaged groups, joining a part into a route, the
// connection test and the merge of route groups.
#include "tarvo/app/route_group_commands.h"

#include "route_drawing_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/pipe_replace.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/ui/clock.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The value is 1 x 3,600,000 + 2 x 60,000 + 3 x 1,000 + 4 milliseconds. Each field of the split
// gets a different digit, so a swapped or dropped field shows up in the printed "1:2:3:4".
constexpr std::uint64_t kOneHourTwoMinutesThreeSecondsFourMs = 3723004;

// Makes the command take time on the virtual clock: the first change of any object moves the
// clock on once.
class SlowDrawing : public host::DatabaseReactor {
public:
    // The flag keeps the clock step to a single one however many objects the command changes.
    // Without it the printed time would depend on the number of changes, and the exact texts
    // compared in the tests could not hold.
    void OnObjectModified(const host::Database&, const host::DbObject&) override
    {
        if (!m_done) {
            m_done = true;
            host::AdvanceClock(kOneHourTwoMinutesThreeSecondsFourMs);
        }
    }

private:
    bool m_done = false;
};

// The tests build a drawing, queue the picks where a command asks for them, run the command and
// then compare the group membership and the transcript. Membership has two sides, the reactors on
// the part and the id list of the group. GroupsOf reads the first and MembersOf the second, so a
// test can tell a half-broken link from a whole one.
class RouteGroupCommandsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the helpers below rely on the builder and database
        // it provides.
        RouteDrawingTest::SetUp();
        ClearPendingCalls();
    }
    void TearDown() override
    {
        // The database holds the reactor by raw pointer, so it has to be taken off while the
        // database is still there, before the base class tears down. m_slow is null in the tests
        // that never called MakeSlow.
        if (m_slow)
            Db().RemoveReactor(m_slow.get());
        RouteDrawingTest::TearDown();
    }

    // Call this after the drawing is complete and directly before the command. Any change made in
    // between, such as an Erase or DropReactor, would use up the single clock step, and the
    // command would then report a time of zero.
    void MakeSlow()
    {
        m_slow = std::make_unique<SlowDrawing>();
        Db().AddReactor(m_slow.get());
    }

    host::ObjectIdList GroupsOf(host::ObjectId part)
    {
        // Goes by the part's persistent reactors and keeps those that open as a group, since other
        // objects can be reactors too. A member whose reactor was dropped therefore yields no
        // group here, even while the group still lists it. The part itself must be open to
        // reading.
        host::ObjectIdList groups;
        auto opened = host::OpenForRead<host::DbObject>(part);
        for (const host::ObjectId reactor : opened->PersistentReactors())
            if (host::OpenForRead<host::Group>(reactor))
                groups.push_back(reactor);
        return groups;
    }
    host::ObjectIdList MembersOf(host::ObjectId group)
    {
        // The ids come in the group's own order, and the tests compare whole lists, so a change of
        // order fails them as well as a change of members.
        return host::OpenForRead<host::Group>(group)->AllEntityIds();
    }
    // Takes the group's reactor off a member, as a damaged drawing has it.
    void DropReactor(host::ObjectId member, host::ObjectId group)
    {
        auto opened = host::OpenForWrite<host::DbObject>(member);
        ASSERT_EQ(opened->RemovePersistentReactor(group), host::Status::Ok);
    }
    // Builds a route piece of any kind despite its name: 1 is a pipe, 2 a duct and 3 wiring in the
    // tests below.
    host::ObjectId PipePiece(Point3d a, Point3d b, int kind = 1)
    {
        return builder->Piece(L"RT-P", a, b, kind, {{L"$P02", L"20A"}});
    }
    // The part gets one connection point, which lies exactly at its insertion point, so it touches
    // whatever ends or passes there.
    host::ObjectId Part(const wchar_t* name, Point3d at, int kind)
    {
        return builder->PartAt(name, at, {at}, kind, {{L"$P02", L"20A"}});
    }
    // Queues the answers before the command runs: one pick by handle for each object, in the order
    // given, then Enter to close the selection. A command that stops asking early leaves entries
    // behind for the next one.
    static void Pick(const host::ObjectIdList& ids)
    {
        for (const host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    static std::wstring Text() { return host::Transcript::Get().Text(); }

    std::unique_ptr<SlowDrawing> m_slow;
};

TEST(ElapsedTimeTest, SplitsTheTimerDifferenceIntoHoursMinutesSecondsAndMilliseconds)
{
    struct Case {
        double startMs, endMs;
        ElapsedTime expected;
    };
    // The second case starts at 1000 ms, so it is the difference that counts and not the end
    // value. 25 hours stay 25, which means that hours do not wrap into days.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}},
        {1000, 1000 + 3723004, {1, 2, 3, 4}},
        {0, 59999, {0, 0, 59, 999}},
        {0, 25 * 3600000.0, {25, 0, 0, 0}},
        {5000, 1000, {0, 0, 0, 0}},  // a timer set back never gives a negative time
    };
    for (const Case& c : cases) {
        // The function takes timer values in days, so milliseconds are divided by 86,400,000. Most
        // of these quotients are not exact in binary, yet 59,999 ms must still come back as 59 s
        // and 999 ms, so the split may not lose a millisecond to rounding.
        const ElapsedTime t = ElapsedBetween(c.startMs / 86400000.0, c.endMs / 86400000.0);
        EXPECT_EQ(t.hours, c.expected.hours) << c.endMs;
        EXPECT_EQ(t.minutes, c.expected.minutes) << c.endMs;
        EXPECT_EQ(t.seconds, c.expected.seconds) << c.endMs;
        EXPECT_EQ(t.milliseconds, c.expected.milliseconds) << c.endMs;
    }
}

// Pieces a and b meet at x 100 and end up in one new group, while the third piece keeps the group
// it had. The "<2>" in the text matches the two ungrouped parts; the part grouped beforehand is
// not counted.
TEST_F(RouteGroupCommandsTest, GroupMakeGroupsTheUngroupedPartsAndPrintsTheTimeAndCount)
{
    const host::ObjectId a = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = PipePiece({100, 0, 0}, {200, 0, 0});
    const host::ObjectId grouped = PipePiece({0, 300, 0}, {100, 300, 0});
    const host::ObjectId old = builder->Group(L"*", {grouped});
    MakeSlow();
    GroupMake();
    const host::ObjectIdList groups = GroupsOf(a);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(MembersOf(groups.front()), (host::ObjectIdList{a, b}));
    EXPECT_EQ(GroupsOf(grouped), (host::ObjectIdList{old}));
    EXPECT_NE(Text().find(L"処理時間...[1:2:3:4]...<2>"), std::wstring::npos) << Text();

    // Emptied so that the comparison below covers the second run alone, which prints not even the
    // time line.
    host::Transcript::Get().Clear();
    GroupMake();  // everything is grouped now
    EXPECT_EQ(Text(), L"");
}

// p3 and p4 are the two ungrouped route parts. Handling p3 at index 0 also groups p4, so when the
// loop comes to index 1 it finds p4 grouped and reports "[1/2]". The index counts from 0, which is
// why "[0/2]" must be absent.
TEST_F(RouteGroupCommandsTest, GroupApedReportsAPartGroupedByAnEarlierAttachment)
{
    const host::ObjectId p1 = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId p2 = PipePiece({100, 0, 0}, {200, 0, 0});
    const host::ObjectId group = builder->Group(L"*", {p1, p2});
    const host::ObjectId p3 = PipePiece({200, 0, 0}, {300, 0, 0});
    const host::ObjectId p4 = PipePiece({300, 0, 0}, {400, 0, 0});
    const host::ObjectId equipment = Part(L"KK-PUMP", {0, 900, 0}, 0);  // route kind "0"
    GroupAped();
    // p3 touches p2 at x 200, yet the existing group is not enlarged.
    EXPECT_EQ(MembersOf(group), (host::ObjectIdList{p1, p2}));
    // p3's attachment walks on to p4: both share the group it made.
    ASSERT_EQ(GroupsOf(p3).size(), 1u);
    EXPECT_EQ(GroupsOf(p4), GroupsOf(p3));
    EXPECT_TRUE(GroupsOf(equipment).empty()) << "kind 0 is no route part to attach";
    EXPECT_NE(Text().find(L"ｸﾞﾙｰﾌﾟ済み...[1/2]"), std::wstring::npos) << Text();
    EXPECT_EQ(Text().find(L"ｸﾞﾙｰﾌﾟ済み...[0/2]"), std::wstring::npos) << Text();
    EXPECT_NE(Text().find(L"処理時間...[0:0:0:0]"), std::wstring::npos) << Text();
}

// Three kinds of damage are set up in one group, and each adds one to the error count: the pump
// without its reactor, the stray piece without its reactor and the erased piece. The same loss of
// a reactor is mended in opposite ways, depending on whether the member is equipment or a route
// part.
TEST_F(RouteGroupCommandsTest, GroupTestRepairsDamagedGroupsAndCountsTheErrors)
{
    const host::ObjectId p1 = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId pump = Part(L"KK-PUMP", {0, 0, 0}, 0);
    const host::ObjectId stray = PipePiece({0, 200, 0}, {100, 200, 0});
    const host::ObjectId gone = PipePiece({0, 400, 0}, {100, 400, 0});
    // An ungrouped route part, which the audit needs in order to start at all; see the next test.
    const host::ObjectId loose = PipePiece({0, 600, 0}, {100, 600, 0});
    const host::ObjectId group = builder->Group(L"*", {p1, pump, stray, gone});
    const host::ObjectId named = builder->Group(L"RTGR00001", {p1});
    DropReactor(pump, group);   // equipment that lost its reactor: given it back
    DropReactor(stray, group);  // a route part listed as ungrouped: taken out
    host::OpenForWrite<host::DbObject>(gone)->Erase();  // cannot be opened: taken out
    MakeSlow();
    GroupTest();
    // The order matters here: the pump now stands before p1, although the group was built with p1
    // first.
    EXPECT_EQ(MembersOf(group), (host::ObjectIdList{pump, p1}));
    EXPECT_EQ(GroupsOf(pump), (host::ObjectIdList{group}));
    EXPECT_TRUE(GroupsOf(stray).empty());
    EXPECT_TRUE(GroupsOf(loose).empty()) << "the audit groups nothing new";
    EXPECT_EQ(MembersOf(named), (host::ObjectIdList{p1})) << "named groups are not audited";
    // The group was created under "*", so the name it really has must be read back before it can
    // be looked for in the text.
    const std::wstring name = host::OpenForRead<host::Group>(group)->Name();
    EXPECT_NE(Text().find(L"<" + name + L">の<"), std::wstring::npos) << Text();
    EXPECT_NE(Text().find(L">を修復しました。"), std::wstring::npos) << Text();
    EXPECT_NE(Text().find(L"グループ監査終了...1:2:3:4  ｴﾗｰ:3"), std::wstring::npos) << Text();
}

// The pump has lost its reactor just as in the test above, but it is equipment and does not count
// as an ungrouped route part. The only route part, p1, is grouped, so the command ends before the
// audit and the damage stays.
TEST_F(RouteGroupCommandsTest, GroupTestPrintsNothingWithoutUngroupedRouteParts)
{
    const host::ObjectId p1 = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId pump = Part(L"KK-PUMP", {0, 0, 0}, 0);
    const host::ObjectId group = builder->Group(L"*", {p1, pump});
    DropReactor(pump, group);
    GroupTest();
    EXPECT_EQ(Text(), L"");
    EXPECT_TRUE(GroupsOf(pump).empty()) << "no audit ran";
}

// The valve sits at x 150 on a piece from 0 to 200, so it is joined inside the piece and not at an
// end. It enters the piece's group for all three kinds; only the rebuilding of the piece differs.
TEST_F(RouteGroupCommandsTest, RootJointJoinsThePartAndRebuildsPipeAndDuctPiecesOnly)
{
    struct Case {
        const char* name;
        int routeKind;
        const wchar_t* maker;  // the rebuild called, none for wiring
    };
    const Case cases[] = {
        {"pipe", 1, L"PipeComn_RebuildPieceMaker"},
        {"duct", 2, L"DuctCore_RebuildPieceAlongLine"},
        {"wiring", 3, nullptr},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPendingCalls();
        const host::ObjectId piece = PipePiece({0, y, 0}, {200, y, 0}, c.routeKind);
        const host::ObjectId group = builder->Group(L"*", {piece});
        const host::ObjectId valve = Part(L"RBV-1", {150, y, 0}, c.routeKind);
        // Moves the next case 500 further along Y, so that its parts cannot touch those of the
        // case before.
        y += 500;
        Pick({piece, valve});
        RootJoint();
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_TRUE(host::OpenForRead<host::Group>(group)->Has(valve));
        // The makers put new route pieces into the group in the old one's place: the duct's
        // carry the duct piece's material item, the pipe's are plain route pieces.
        const host::ObjectIdList members = MembersOf(group);
        // A member counts as a rebuilt pipe when it is not the old piece, is of parts type 1 and
        // carries no duct record. The last condition keeps new duct pieces from being taken for
        // pipes.
        const bool pipeRebuilt = std::any_of(members.begin(), members.end(), [&](host::ObjectId id) {
            return id != piece && PipeComn_PgetPartsType(id) == 1 &&
                   !hostutil::XDataStrings(id, L"KX_DUCTPARA");
        });
        const bool ductRebuilt = std::any_of(members.begin(), members.end(), [&](host::ObjectId id) {
            const auto para = hostutil::XDataStrings(id, L"KX_DUCTPARA");
            return id != piece && para &&
                   std::find(para->begin(), para->end(), L"材質:0") != para->end();
        });
        // The null test has to come first, because building a std::wstring from a null pointer is
        // undefined. For wiring both sides are then false, so neither kind of new piece may turn
        // up in the group.
        EXPECT_EQ(pipeRebuilt, c.maker != nullptr && std::wstring(c.maker).starts_with(L"Pipe"));
        EXPECT_EQ(ductRebuilt, c.maker != nullptr && std::wstring(c.maker).starts_with(L"Duct"));
    }
}

// The first round picks the right number of objects, but neither is a route part. The second picks
// a single object. Both leave pumpA alone in its group and pumpB without one.
TEST_F(RouteGroupCommandsTest, RootJointOfTwoEquipmentPartsOrAWrongCountDoesNothing)
{
    const host::ObjectId pumpA = Part(L"KK-PUMP", {0, 0, 0}, 0);
    const host::ObjectId pumpB = Part(L"KK-PUMP", {500, 0, 0}, 0);
    const host::ObjectId group = builder->Group(L"*", {pumpA});
    Pick({pumpA, pumpB});
    RootJoint();
    Pick({pumpB});
    RootJoint();
    EXPECT_EQ(MembersOf(group), (host::ObjectIdList{pumpA}));
    EXPECT_TRUE(GroupsOf(pumpB).empty());
}

// The two objects can come from a selection made beforehand or from picks during the command, and
// the test takes both ways. The first pair meets at x 100 and the second lies 500 apart.
TEST_F(RouteGroupCommandsTest, SpJointTellsWhetherTheSecondTouchesTheFirst)
{
    const host::ObjectId a = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = PipePiece({100, 0, 0}, {200, 0, 0});
    const host::ObjectId apart = PipePiece({0, 500, 0}, {100, 500, 0});
    doc->SetPickFirst({a, b});
    SpJoint();
    EXPECT_EQ(host::Transcript::Get().Lines().back(), L"接続されています。");
    // The earlier selection has to be emptied, or the next call could answer for a and b again
    // instead of using the queued picks.
    doc->SetPickFirst({});
    Pick({a, apart});
    SpJoint();
    EXPECT_EQ(host::Transcript::Get().Lines().back(), L"接続されていません。");
    // The answers of the two earlier calls contain the word searched for below, so they must go
    // first.
    host::Transcript::Get().Clear();
    Pick({a});
    SpJoint();
    EXPECT_EQ(Text().find(L"接続"), std::wstring::npos) << "one object: no answer";
}

// The duct is picked between the two pipes, so the merge has to sort by route kind and cannot just
// join neighbours in the list. Either pipe group may be the one that survives; the test accepts
// both.
TEST_F(RouteGroupCommandsTest, GroupMergeJoinsTheGroupsOfOneRouteKind)
{
    const host::ObjectId a = PipePiece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = PipePiece({100, 0, 0}, {200, 0, 0});
    const host::ObjectId duct = PipePiece({0, 500, 0}, {100, 500, 0}, 2);
    const host::ObjectId ga = builder->Group(L"*", {a});
    const host::ObjectId gb = builder->Group(L"*", {b});
    const host::ObjectId gd = builder->Group(L"*", {duct});
    Pick({a, duct, b});
    GroupMerge();
    ASSERT_EQ(GroupsOf(a).size(), 1u);
    EXPECT_EQ(GroupsOf(a), GroupsOf(b));
    EXPECT_TRUE(GroupsOf(a).front() == ga || GroupsOf(a).front() == gb);
    EXPECT_EQ(GroupsOf(duct), (host::ObjectIdList{gd})) << "another route kind stays apart";
}

}  // namespace
}  // namespace tarvo::testing
