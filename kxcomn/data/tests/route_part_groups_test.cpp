// Route groups of a part by kind, automatic grouping and merging, on the sample route drawing.
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/stacked_copies.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/dictionary.h"
#include "host/ui/transcript.h"

#include <filesystem>

namespace kxcomn_test {
namespace {

// A test adds groups or pieces to the sample drawing through builder, asks one of the group calls
// about a part, and compares whole id lists. The order of groups and members is therefore part of
// what is fixed here, not only who belongs to what.
class PartGroupsTest : public RouteFixture {
protected:
    struct Listed {
        // Neither -9 nor -1 is a value that a test expects back, so a call that leaves the result
        // or the count unwritten fails the comparison.
        int result = -9;
        int count = -1;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
    };

    // This is no plain query: for a part in no group the call may add it to a neighbour's group or
    // make a new one, so asking can change the drawing. Lists start empty on each call.
    static Listed GroupsOf(host::ObjectId part, int wanted, int report = 0)
    {
        Listed listed;
        listed.result = RootComn_GetRootGroups(part, listed.count, listed.groups, listed.names,
                                               listed.kinds, wanted, report);
        return listed;
    }

    // Tests read this before and after a call to tell joining an existing group (same count) from
    // making a new one (one more).
    std::size_t GroupCount()
    {
        return host::OpenForRead<host::Dictionary>(builder.Db().GroupDictionaryId())->Count();
    }

    static std::wstring NameOf(host::ObjectId group)
    {
        std::wstring name;
        RootComn_GetGroupNameFromGroupOid(group, name);
        return name;
    }
};

TEST_F(PartGroupsTest, GroupsOfKindZeroCountAsTheWantedKind)
{
    // The pump now sits in two groups, pipeGroup of kind 1 and ZERO of kind 0.
    const host::ObjectId zero = builder.Group(L"ZERO", {s.pump, s.panel});
    // A kind-0 group passes whatever kind is wanted and is reported with that kind. Wanting 2
    // drops pipeGroup, whose kind is 1, but still lists ZERO, as kind 2; wanting 0 lists both with
    // their own kinds.
    const struct {
        int wanted;
        host::ObjectIdList groups;
        std::vector<int> kinds;
    } cases[] = {
        {0, {s.pipeGroup, zero}, {1, 0}},
        {1, {s.pipeGroup, zero}, {1, 1}},
        {2, {zero}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const Listed listed = GroupsOf(s.pump, c.wanted);
        EXPECT_EQ(listed.result, 0);
        EXPECT_EQ(listed.count, static_cast<int>(c.groups.size()));
        EXPECT_EQ(listed.groups, c.groups);
        EXPECT_EQ(listed.kinds, c.kinds);
        // This has to stop the test on a mismatch, because names.back() on an empty list is
        // undefined.
        ASSERT_EQ(listed.names.size(), c.groups.size());
        EXPECT_EQ(listed.names.back(), L"ZERO");
    }
}

TEST_F(PartGroupsTest, FirstAndCountedGroupsByKind)
{
    builder.Group(L"ZERO", {s.pump, s.panel});
    EXPECT_EQ(RootComn_GetRootGroups2(s.pump, 1), s.pipeGroup);
    EXPECT_EQ(RootComn_GetRootGroups2(s.pump, 0), s.pipeGroup);
    // Here the kind-0 group does not stand in for the wanted kind: the listing call gives ZERO
    // when 2 is wanted, this one gives a null id.
    EXPECT_TRUE(RootComn_GetRootGroups2(s.pump, 2).IsNull());
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 0), 2);
    // Only pipeGroup counts for kind 1, while wanted kind 0 counts both groups.
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 1), 1);
    // The wire is in no group and the answer is plainly 0, where GroupsOf(s.wire1, 3) would put it
    // into a new group.
    EXPECT_EQ(RootComn_GetRootGroups3(s.wire1, 0), 0);
    EXPECT_EQ(RootComn_GetRootGroups4(s.pump), 1);  // the kind-0 group is not a route group
    EXPECT_EQ(RootComn_GetRootGroups4(s.duct), 1);
}

TEST_F(PartGroupsTest, OnlyThePartsOwnGroupsWithTheSpeedUpOption)
{
    const auto folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "PartGroupsTest";
    // The folder has to exist before the settings file is written into it; a folder left from an
    // earlier run is no error.
    std::filesystem::create_directories(folder);
    const auto ini = folder / "speed_up.ini";
    ASSERT_TRUE(host::WriteProfileString(ini, L"ｵﾌﾟｼｮﾝ", L"GR_SPEED_UP", std::wstring_view(L"ON")));
    // The settings file in use is held outside the fixture, so it stays in force for later calls
    // until the last line of the test sets it again.
    KxComn_SetIniFile(host::PathToText(ini).c_str());
    const host::ObjectId zero = builder.Group(L"ZERO", {s.pump, s.panel});
    // The option must not change the answer: these are the same two groups, in the same order, as
    // without it.
    EXPECT_EQ(GroupsOf(s.pump, 1).groups, (host::ObjectIdList{s.pipeGroup, zero}));
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 0), 2);
    EXPECT_EQ(RootComn_GetRootGroups2(s.duct, 2), s.ductGroup);
    KxComn_SetIniFile(L"");
}

TEST_F(PartGroupsTest, ErasedMembersAreInNoGroupAndAGroupOfThemHoldsNothing)
{
    const host::ObjectId zero = builder.Group(L"ZERO", {s.pump, s.panel});
    // ZERO is the panel's only group, so the count is 1 before the erase and 0 after it.
    EXPECT_EQ(RootComn_GetRootGroups3(s.panel, 0), 1);
    // The handle is a temporary released at the end of the statement, so the panel is no longer
    // open for write when the groups are counted.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.panel)->Erase(), host::Status::Ok);
    EXPECT_EQ(RootComn_GetRootGroups3(s.panel, 0), 0) << "an erased part is in no group";
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 0), 2) << "its group still holds the others";

    // With the speed-up every own group of the part counts while it has a member left.
    const auto folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "PartGroupsTest";
    std::filesystem::create_directories(folder);
    const auto ini = folder / "speed_up_erased.ini";
    ASSERT_TRUE(host::WriteProfileString(ini, L"ｵﾌﾟｼｮﾝ", L"GR_SPEED_UP", std::wstring_view(L"ON")));
    KxComn_SetIniFile(host::PathToText(ini).c_str());
    EXPECT_EQ(RootComn_GetRootGroups2(s.pump, 0), s.pipeGroup);
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 0), 2);
    // The pump was the last member left in ZERO, as the panel is already erased, so ZERO drops
    // out. The pipe group still has its pipes and stays, which takes the count from 2 to 1 even
    // though the pump itself is erased.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.pump)->Erase(), host::Status::Ok);
    EXPECT_EQ(RootComn_GetRootGroups3(s.pump, 0), 1) << "ZERO has no member left";
    KxComn_SetIniFile(L"");
    (void)zero;
}

TEST_F(PartGroupsTest, AnUngroupedPieceJoinsTheGroupOfTheGroupedPieceItTouches)
{
    const host::ObjectId extra = builder.Piece(L"RT-005", {205, 80, 0}, {255, 80, 0}, 1);
    // Taken after the piece is added and before the first question, since it is the question that
    // does the grouping.
    const std::size_t groups = GroupCount();
    const Listed listed = GroupsOf(extra, 1);
    EXPECT_EQ(listed.count, 1);
    EXPECT_EQ(listed.groups, (host::ObjectIdList{s.pipeGroup}));
    EXPECT_EQ(listed.names, (host::StringList{NameOf(s.pipeGroup)}));
    EXPECT_EQ(listed.kinds, (std::vector<int>{1}));
    // A part that joins goes to the front of the member list, not to its end.
    EXPECT_EQ(Members(s.pipeGroup).front(), extra);
    EXPECT_EQ(GroupCount(), groups);
}

TEST_F(PartGroupsTest, AChainOfUngroupedPiecesBecomesANewGroup)
{
    const std::size_t groups = GroupCount();
    const Listed listed = GroupsOf(s.wire1, 3);
    // The following lines use front() on the lists, which needs at least one entry.
    ASSERT_EQ(listed.count, 1);
    ASSERT_EQ(GroupCount(), groups + 1);
    const host::ObjectId made = listed.groups.front();
    // Groups made automatically get a name starting with *A, the form whose number decides merges
    // in MergingKeepsTheLowestNumberedGroup.
    EXPECT_TRUE(listed.names.front().starts_with(L"*A")) << listed.names.front();
    EXPECT_EQ(listed.names.front(), NameOf(made));
    EXPECT_EQ(listed.kinds, (std::vector<int>{3}));
    // Each piece goes in front as the walk reaches it; the panel at the end of the chain joins
    // when the walk reaches the last piece.
    EXPECT_EQ(Members(made), (host::ObjectIdList{s.panel, s.wire3, s.wire2, s.wire1}));
    EXPECT_FALSE(host::OpenForRead<host::Group>(made)->IsSelectable());
    // Asking again finds the group without making another.
    EXPECT_EQ(GroupsOf(s.wire2, 3).groups, (host::ObjectIdList{made}));
    EXPECT_EQ(GroupCount(), groups + 1);
}

TEST_F(PartGroupsTest, ALibraryPartGetsTheRouteThatStartsAtIt)
{
    // The unit sits at x = 300, the first piece runs from 300 to 350 and the second from 350 to
    // 400. None of them is in a group yet.
    const host::ObjectId unit = builder.PartAt(L"KK-NEW", {300, 0, 0}, {{300, 0, 0}}, 0);
    const host::ObjectId first = builder.Piece(L"RT-X1", {300, 0, 0}, {350, 0, 0}, 1);
    const host::ObjectId second = builder.Piece(L"RT-X2", {350, 0, 0}, {400, 0, 0}, 1);
    const Listed listed = GroupsOf(unit, 1);
    ASSERT_EQ(listed.count, 1);
    EXPECT_EQ(listed.kinds, (std::vector<int>{1}));
    // With each part going in front, the list reads backwards: the first piece was entered first,
    // then the unit, then the second piece. The walk thus begins at the piece touching the unit,
    // although the unit was asked about.
    EXPECT_EQ(Members(listed.groups.front()), (host::ObjectIdList{second, unit, first}));
}

TEST_F(PartGroupsTest, AutomaticGroupingCanBeSwitchedOff)
{
    const std::size_t groups = GroupCount();
    sTarvoOptions = L"NotAutoGroup";
    Listed listed = GroupsOf(s.wire1, 3);
    EXPECT_EQ(listed.count, 0);
    EXPECT_TRUE(listed.groups.empty());
    // Cleared so that the second half tests the other switch alone.
    sTarvoOptions.clear();

    // Naming the drawing as the work database also stops the grouping, with no option set.
    KxComn_workDatabase(&builder.Db());
    listed = GroupsOf(s.wire1, 3);
    EXPECT_EQ(listed.count, 0);
    // One check covers both questions, as the count was taken before the first of them.
    EXPECT_EQ(GroupCount(), groups);
}

TEST_F(PartGroupsTest, AutomaticGroupingRefusesPartsOfOtherKinds)
{
    host::ObjectIdList ids, groups, outGroups;
    host::StringList names, outNames;
    std::vector<int> kinds, outKinds;
    // The three calls share the output lists, so the single check for emptiness at the end covers
    // them all.
    const auto run = [&](host::ObjectId part, int wanted) {
        return RootComn_SetGroupToUnknownGroupMember(part, wanted, 0, 0, ids, groups, names, kinds,
                                                     outGroups, outNames, outKinds, 0);
    };
    // The chain of this wire is grouped under kind 3 in the test above; wanting kind 1 for it is
    // refused.
    EXPECT_EQ(run(s.wire1, 1), -1);
    EXPECT_EQ(run(s.plainBlock, 1), -1);  // no link record
    EXPECT_EQ(run(s.panel, 0), -1);
    EXPECT_TRUE(outGroups.empty());
}

TEST_F(PartGroupsTest, AutomaticGroupingReadsAndExtendsTheMemberLists)
{
    const host::ObjectId extra = builder.Piece(L"RT-005", {205, 80, 0}, {255, 80, 0}, 1);
    // The four input lists run in parallel: entry 0 says that pipe3 is in pipeGroup, named *A1, of
    // kind 1.
    host::ObjectIdList ids{s.pipe3}, groups{s.pipeGroup}, outGroups;
    host::StringList names{L"*A1"}, outNames;
    std::vector<int> kinds{1}, outKinds;
    ASSERT_EQ(RootComn_SetGroupToUnknownGroupMember(extra, 1, 0, 1, ids, groups, names, kinds,
                                                    outGroups, outNames, outKinds, 0),
              0);
    // The call appends the new member and its group to the caller's lists, keeping them parallel,
    // so a caller can go on with the next part without reading the groups again.
    EXPECT_EQ(ids, (host::ObjectIdList{s.pipe3, extra}));
    EXPECT_EQ(groups, (host::ObjectIdList{s.pipeGroup, s.pipeGroup}));
    EXPECT_EQ(outGroups, (host::ObjectIdList{s.pipeGroup}));
    EXPECT_EQ(outNames, (host::StringList{L"*A1"}));
    EXPECT_EQ(outKinds, (std::vector<int>{1}));
    // The drawing is changed as well as the lists.
    EXPECT_EQ(Members(s.pipeGroup).front(), extra);
}

TEST_F(PartGroupsTest, MergingKeepsTheLowestNumberedGroup)
{
    const host::ObjectId seven = builder.Group(L"*A7", {s.wire1});
    const host::ObjectId three = builder.Group(L"*A3", {s.wire2});
    // The merge goes by the number in the name, so the test first makes sure that the group really
    // bears the name it was given.
    ASSERT_EQ(NameOf(seven), L"*A7");
    EXPECT_EQ(RootComn_MakeGroup({s.wire1, s.wire3}, {seven, three}), 0);
    EXPECT_FALSE(host::OpenForRead<host::Group>(seven));
    // Number 3 beats 7 although it is given second. Its own wire2 stays, wire3 goes in front, and
    // wire1 comes over from the erased group at the back, once only, though it was also among the
    // parts passed in.
    EXPECT_EQ(Members(three), (host::ObjectIdList{s.wire3, s.wire2, s.wire1}));

    // A legacy name competes by the number after its prefix.
    const host::ObjectId legacy = builder.Group(L"RTGR00002", {s.airTerminal});
    EXPECT_EQ(RootComn_MakeGroup({s.panel}, {three, legacy}), 0);
    EXPECT_FALSE(host::OpenForRead<host::Group>(three));
    // Number 2 beats 3 across the two prefixes. The panel goes in front and the members of *A3
    // follow at the back in their old order.
    EXPECT_EQ(Members(legacy),
              (host::ObjectIdList{s.panel, s.airTerminal, s.wire3, s.wire2, s.wire1}));
}

TEST_F(PartGroupsTest, MergingWithoutRouteGroups)
{
    const std::size_t groups = GroupCount();
    // A single part with no group to join is no reason to make one, yet the call still reports
    // success.
    EXPECT_EQ(RootComn_MakeGroup({s.wire1}, {}), 0);
    EXPECT_EQ(GroupCount(), groups);
    const host::ObjectId other = builder.Group(L"OTHER", {s.wire1});
    EXPECT_EQ(RootComn_MakeGroup({s.wire2, s.wire3}, {other}), 0);
    // One of the two is OTHER, the second is newly made: a group without a route name is not taken
    // as the target.
    ASSERT_EQ(GroupCount(), groups + 2);
    const host::ObjectIdList made = host::GroupsOf(s.wire2);
    ASSERT_EQ(made.size(), 1u);
    // In a newly made group the parts keep the order in which they were passed.
    EXPECT_EQ(Members(made.front()), (host::ObjectIdList{s.wire2, s.wire3}));
    EXPECT_TRUE(NameOf(made.front()).starts_with(L"*A"));

    // Numbers of 99999 and above choose no target: everything stays.
    const host::ObjectId big = builder.Group(L"RTGR99999", {s.panel});
    const host::ObjectId bigger = builder.Group(L"*A100000", {s.airTerminal});
    // The call returns 0 although the part is added to neither group.
    EXPECT_EQ(RootComn_MakeGroup({s.pieceWithLengthMarks}, {big, bigger}), 0);
    EXPECT_EQ(Members(big), (host::ObjectIdList{s.panel}));
    EXPECT_EQ(Members(bigger), (host::ObjectIdList{s.airTerminal}));
}

TEST_F(PartGroupsTest, ALibraryPartInTwoGroupsOfOneKindHasThemMerged)
{
    const host::ObjectId extra = builder.Piece(L"RT-005", {0, 0, 0}, {-50, 0, 0}, 1);
    const host::ObjectId second = builder.Group(L"SECOND", {s.pump, extra});
    // No groups are passed; the two to merge are found through the pump's own memberships.
    EXPECT_EQ(RootComn_MakeGroup({s.pump}, {}), 0);
    EXPECT_FALSE(host::OpenForRead<host::Group>(second));
    // The six members of the pipe group keep their order, and only extra is added at the end,
    // since the pump is already there.
    EXPECT_EQ(Members(s.pipeGroup),
              (host::ObjectIdList{s.pump, s.pipe1, s.elbow, s.pipe2, s.tee, s.pipe3, extra}));
}

// Lines of the transcript holding text.
std::vector<std::wstring> LinesHolding(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    // The whole transcript is searched, so a test that counts lines has to clear it first.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(text) != std::wstring::npos)
            lines.push_back(line);
    return lines;
}

// A chain pasted over itself: the middle piece stacked ten times more on itself. The walk takes
// the first copies of the stack into the new group like any touching piece, passes over the
// rest, and says so once.
TEST_F(PartGroupsTest, AStackOfCopiesBeyondAFewIsLeftOutOfTheWalkAndSaidOnce)
{
    // What has already been said is remembered outside the fixture, so it is reset before the test
    // and again at its end.
    kxcomn::ResetDataWarnings();
    host::Transcript::Get().Clear();
    host::ObjectIdList copies;
    for (int i = 0; i < 10; ++i)
        copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
    const Listed listed = GroupsOf(s.wire1, 3);
    ASSERT_EQ(listed.count, 1);
    const host::ObjectIdList members = Members(listed.groups.front());
    for (const host::ObjectId part : {s.wire1, s.wire2, s.wire3, s.panel})
        EXPECT_TRUE(Holds(members, part));
    const std::size_t kept = kxcomn::route::StackedCopies::kKeptPerStack;
    // The original piece takes one of the kept places, so one copy fewer than kKeptPerStack joins.
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(Holds(members, copies[i]), i + 1 < kept) << "copy " << i;
    // The depth counts the original along with its ten copies.
    EXPECT_EQ(LinesHolding(L"parts lie exactly on identical parts, up to 11 deep").size(), 1u);

    // Asked again, the copies left out are not said again.
    (void)GroupsOf(copies.back(), 3);
    EXPECT_EQ(LinesHolding(L"parts lie exactly on identical parts").size(), 1u);
    kxcomn::ResetDataWarnings();
}

TEST_F(PartGroupsTest, TwoOrThreeCopiesOnOneAnotherAllJoinTheWalk)
{
    kxcomn::ResetDataWarnings();
    host::Transcript::Get().Clear();
    // With the original the stack is three deep, which is shallow enough that nothing is left out
    // and nothing is said.
    const host::ObjectId copy1 = builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3);
    const host::ObjectId copy2 = builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3);
    const Listed listed = GroupsOf(s.wire1, 3);
    ASSERT_EQ(listed.count, 1);
    const host::ObjectIdList members = Members(listed.groups.front());
    EXPECT_TRUE(Holds(members, copy1));
    EXPECT_TRUE(Holds(members, copy2));
    EXPECT_TRUE(LinesHolding(L"parts lie exactly on identical parts").empty());
}

TEST_F(PartGroupsTest, LeavingOutDeepCopiesKeepsTheOrderAndEveryDistinctPart)
{
    host::ObjectIdList parts{s.wire1};
    host::ObjectIdList copies;
    // The sample's own middle piece is not put into the list, so the stack is six deep here, not
    // seven: only parts in the list count.
    for (int i = 0; i < 6; ++i) {
        copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
        parts.push_back(copies.back());
    }
    // The same piece moved by a millimetre, or of another name, is no copy.
    const host::ObjectId moved = builder.Piece(L"RT-W02", {50, 401, 0}, {100, 401, 0}, 3);
    const host::ObjectId renamed = builder.Piece(L"RT-W09", {50, 400, 0}, {100, 400, 0}, 3);
    parts.insert(parts.end(), {moved, renamed, s.wire3});
    host::ObjectIdList expected{s.wire1};
    expected.insert(expected.end(), copies.begin(),
                    copies.begin() + kxcomn::route::StackedCopies::kKeptPerStack);
    expected.insert(expected.end(), {moved, renamed, s.wire3});
    // The result is the depth of the stack, not the number of parts removed, since the first
    // kKeptPerStack of the six stay in the list.
    EXPECT_EQ(kxcomn::route::LeaveOutDeepCopies(parts), 6u);
    EXPECT_EQ(parts, expected);
    EXPECT_EQ(kxcomn::route::LeaveOutDeepCopies(parts), 0u) << "nothing left to leave out";
    EXPECT_EQ(parts, expected);
}

}  // namespace
}  // namespace kxcomn_test
