// Route kinds of parts and groups, and the route-group primitives.
#include "kxcomn/data/route/route_groups.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"

namespace kxcomn_test {
namespace {

using kxcomn::kLinkApp;

// Runs the route kind queries and the route group primitives on the parts and groups of the
// fixture's drawing. The kind tests write link records through PartWithLink and read the kinds
// back, first from single parts and then from groups. The group tests change membership by group
// id or by name and compare the member list, whose order matters. A result of 0 means success and
// -1 failure, but output arguments are checked separately, since some calls write them even when
// they fail. Within a test, later steps often rely on the group as earlier calls left it.
class RouteKindTest : public RouteFixture {
protected:
    // An empty optional leaves the part without any link record, which is a different case from a
    // record holding an empty string. The check on the write makes a failed setup show up here and
    // not as a wrong kind later.
    host::ObjectId PartWithLink(const std::optional<host::StringList>& record)
    {
        const host::ObjectId id = builder.PartAt(L"KK-900", {0, 900, 0}, {}, std::nullopt);
        if (record) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, kLinkApp, *record),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
};

TEST_F(RouteKindTest, KindOfAPartIsFieldZeroOfItsLinkRecord)
{
    // The kind is the text before the first "|" of the first string; in the "6|x|" case the second
    // string is ignored. It has to match a known digit exactly, so " 1" and "01" are refused
    // although a number parser would accept them, and 7 is out of range.
    const struct {
        std::optional<host::StringList> record;
        int kind;
    } cases[] = {
        {host::StringList{L"2|abc|"}, 2},
        {host::StringList{L"0|"}, 0},
        {host::StringList{L"6|x|", L"1|"}, 6},
        {host::StringList{L"7|"}, -1},
        {host::StringList{L""}, -1},
        {host::StringList{L"2"}, -1},  // no "|" at all
        {host::StringList{L" 1|"}, -1},
        {host::StringList{L"01|"}, -1},
        {std::nullopt, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record ? c.record->front() : L"(no record)");
        // No case expects 42, so a kind that the call failed to write would show.
        int kind = 42;
        // The result is 0 even where no kind was found, so callers have to look at the kind
        // itself, where -1 means none.
        EXPECT_EQ(RootComn_GetBlockRootKind(PartWithLink(c.record), kind), 0);
        EXPECT_EQ(kind, c.kind);
    }
    int kind = 42;
    // A null id is treated like a part without a record: result 0, kind -1.
    EXPECT_EQ(RootComn_GetBlockRootKind(host::ObjectId{}, kind), 0);
    EXPECT_EQ(kind, -1);
}

TEST_F(RouteKindTest, KindOfAGroupComesFromItsMembers)
{
    const host::ObjectId noLink = PartWithLink(std::nullopt);
    const host::ObjectId five = PartWithLink(host::StringList{L"5|"});
    // Both rules pass over members of kind 0 and stop at the first other kind, so 0, 0, 3 gives 3.
    // They differ in two cases. A member without a record ends RootComn_GetRootKind with -1, while
    // RootComn_GetRootKind2 goes on to the pipe. A group of library parts only is a failure for
    // the first and a valid kind 0 for the second. Kind 5 is reported by both but with result -1.
    const struct {
        const char* what;
        host::ObjectIdList members;
        int kind, result, kind2, result2;
    } cases[] = {
        {"kinds 0, 0, 3", {s.pump, s.airTerminal, s.wire1}, 3, 0, 3, 0},
        {"kinds 0, 5", {s.pump, five}, 5, -1, 5, -1},
        {"no record, then kind 1", {noLink, s.pipe1}, -1, -1, 1, 0},
        {"library parts only", {s.pump, s.panel}, 0, -1, 0, 0},
        {"kind 2 first", {s.duct, s.pipe1}, 2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId group = builder.Group(L"*", c.members);
        int kind = 42;
        EXPECT_EQ(RootComn_GetRootKind(group, kind), c.result);
        EXPECT_EQ(kind, c.kind);
        std::wstring name;
        // The group was made with the name "*", so its real entry name has to be asked for before
        // the overload by name can be tried.
        ASSERT_EQ(RootComn_GetGroupNameFromGroupOid(group, name), 0);
        // Set back before each call so that the value checked comes from that call alone.
        kind = 42;
        EXPECT_EQ(RootComn_GetRootKind(name, kind), c.result);
        EXPECT_EQ(kind, c.kind);
        kind = 42;
        EXPECT_EQ(RootComn_GetRootKind2(group, kind), c.result2);
        EXPECT_EQ(kind, c.kind2);
    }
    // An erased member stays stored in the group but gives it no kind.
    const host::ObjectId erasedDuct = PartWithLink(host::StringList{L"2|"});
    const host::ObjectId group = builder.Group(L"*", {erasedDuct, s.pipe1});
    // The handle is a temporary and goes away at the end of this statement, so the part is not
    // held open for writing when the kinds are read. The erased duct comes first and would have
    // given kind 2.
    ASSERT_EQ(host::OpenForWrite(erasedDuct)->Erase(), host::Status::Ok);
    int kind = 42;
    EXPECT_EQ(RootComn_GetRootKind(group, kind), 0);
    EXPECT_EQ(kind, 1);
    kind = 42;
    EXPECT_EQ(RootComn_GetRootKind2(group, kind), 0);
    EXPECT_EQ(kind, 1);
}

TEST_F(RouteKindTest, GroupsThatCannotBeReadOrNamed)
{
    int kind = 42;
    // A name that leads to no group leaves the kind untouched, whereas an id that is not a group
    // sets it to 0 before the call fails.
    EXPECT_EQ(RootComn_GetRootKind(std::wstring(), kind), -1);
    EXPECT_EQ(kind, 42);
    EXPECT_EQ(RootComn_GetRootKind(std::wstring(L"NOSUCH"), kind), -1);
    EXPECT_EQ(kind, 42);
    EXPECT_EQ(RootComn_GetRootKind(s.pipe1, kind), -1);  // not a group
    EXPECT_EQ(kind, 0);
    kind = 42;
    EXPECT_EQ(RootComn_GetRootKind2(s.pipe1, kind), -1);
    EXPECT_EQ(kind, 0);
    const host::ObjectId empty = builder.Group(L"EMPTY", {});
    // An empty group fails here, but RootComn_GetRootKind2 accepts it as kind 0, just as with a
    // group of library parts only.
    EXPECT_EQ(RootComn_GetRootKind(empty, kind), -1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(RootComn_GetRootKind2(empty, kind), 0);
    EXPECT_EQ(kind, 0);
}

using RouteGroupTest = RouteFixture;

TEST_F(RouteGroupTest, NewGroupsAreAnonymousAndHoldEachIdOnce)
{
    std::wstring name = L"RTGR00001";
    // The name passed in is discarded. "*" asks the drawing for an anonymous group.
    EXPECT_EQ(RootComn_GetNewGroupName(name), 0);
    EXPECT_EQ(name, L"*");

    host::ObjectId group;
    // The second wire1 is dropped and the order of first appearance kept. The final false makes
    // the group not selectable.
    ASSERT_EQ(RootComn_CreateNewGroup(name, {s.wire1, s.wire2, s.wire1}, group, false), 0);
    EXPECT_EQ(Members(group), (host::ObjectIdList{s.wire1, s.wire2}));
    std::wstring entry;
    ASSERT_EQ(RootComn_GetGroupNameFromGroupOid(group, entry), 0);
    // The drawing replaces "*" with an entry name of its own, while the description keeps the text
    // that was passed.
    EXPECT_TRUE(entry.starts_with(L"*A")) << entry;
    auto opened = host::OpenForRead<host::Group>(group);
    EXPECT_FALSE(opened->IsSelectable());
    EXPECT_EQ(opened->Description(), L"*");
    opened.Close();

    host::ObjectId none;
    // The entries are counted before and after, because a refused creation must not leave an empty
    // group behind in the dictionary.
    const auto before =
        host::OpenForRead<host::Dictionary>(builder.Db().GroupDictionaryId())->Count();
    EXPECT_EQ(RootComn_CreateNewGroup(L"*", host::ObjectIdList{}, none, true), -1);
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(host::OpenForRead<host::Dictionary>(builder.Db().GroupDictionaryId())->Count(),
              before);

    host::ObjectId single;
    ASSERT_EQ(RootComn_CreateNewGroup(std::wstring(L"RTGR00009"), s.wire3, single, true), 0);
    EXPECT_EQ(Members(single), (host::ObjectIdList{s.wire3}));
    int count = 0;
    // The lower-case name finds the group created as RTGR00009, so group names are matched without
    // regard to case.
    EXPECT_EQ(RootComn_GetGroupSize(std::wstring(L"rtgr00009"), count), 0);
    EXPECT_EQ(count, 1);
}

TEST_F(RouteGroupTest, AddingPutsThePartInFrontOnce)
{
    std::wstring name = L"untouched";
    // On a real addition the name argument receives the entry name of the group.
    ASSERT_EQ(RootComn_AddGroupMember(s.ductGroup, s.airTerminal, name), 0);
    EXPECT_EQ(name, L"RTGR00003");
    EXPECT_EQ(Members(s.ductGroup),
              (host::ObjectIdList{s.airTerminal, s.duct, s.thinSymbol, s.riser}));

    name = L"untouched";
    // Adding an existing member succeeds without changing the order and without writing the name,
    // so a result of 0 does not mean that the name was filled.
    ASSERT_EQ(RootComn_AddGroupMember(s.ductGroup, s.duct, name), 0);  // a member already
    EXPECT_EQ(name, L"untouched");
    EXPECT_EQ(Members(s.ductGroup),
              (host::ObjectIdList{s.airTerminal, s.duct, s.thinSymbol, s.riser}));

    EXPECT_EQ(RootComn_AddGroupMember(std::wstring(L"NOSUCH"), s.wire1, host::ObjectId{}), -1);
    EXPECT_EQ(RootComn_AddGroupMember(std::wstring(), s.wire1, host::ObjectId{}), -1);
    ASSERT_EQ(RootComn_AddGroupMember(std::wstring(L"rtgr00003"), s.wire1, host::ObjectId{}), 0);
    // wire1 was added last and now stands before airTerminal, which was in front until then.
    EXPECT_EQ(Members(s.ductGroup).front(), s.wire1);
    EXPECT_EQ(RootComn_AddGroupMember(s.pipe1, s.wire2, name), -1);  // not a group
}

TEST_F(RouteGroupTest, AddingLeavesGroupsOfKindZeroAndDeletesThoseLeftEmpty)
{
    // Both groups hold library parts only and are therefore of kind 0. Joining the pipe group
    // takes the panel out of both.
    const host::ObjectId alone = builder.Group(L"LIB1", {s.panel});
    const host::ObjectId shared = builder.Group(L"LIB2", {s.panel, s.airTerminal});
    std::wstring name;
    ASSERT_EQ(RootComn_AddGroupMember(s.pipeGroup, s.panel, name), 0);
    EXPECT_EQ(Members(s.pipeGroup).front(), s.panel);
    EXPECT_FALSE(host::OpenForRead<host::Group>(alone));  // deleted
    int count = 0;
    // The dictionary entry has to go together with the group, so the name no longer resolves
    // either.
    EXPECT_EQ(RootComn_GetGroupSize(std::wstring(L"LIB1"), count), -1);
    // This group still has a member after the panel left, so it stays.
    EXPECT_EQ(Members(shared), (host::ObjectIdList{s.airTerminal}));
}

TEST_F(RouteGroupTest, AddingToAKindZeroGroupThatHoldsThePartAloneKeepsTheGroup)
{
    // The target is itself a kind 0 group holding just this part. Taking the part out of it first,
    // as for other kind 0 groups, would empty and delete the target before the part could be added
    // again.
    const host::ObjectId target = builder.Group(L"LIB1", {s.panel});
    std::wstring name;
    ASSERT_EQ(RootComn_AddGroupMember(target, s.panel, name), 0);
    ASSERT_TRUE(host::OpenForRead<host::Group>(target));
    EXPECT_EQ(Members(target), (host::ObjectIdList{s.panel}));
    // The overload by name must protect its target in the same way.
    ASSERT_EQ(RootComn_AddGroupMember(std::wstring(L"LIB1"), s.panel, host::ObjectId{}), 0);
    EXPECT_EQ(Members(target), (host::ObjectIdList{s.panel}));

    // With other members the part leaves and comes back at the front.
    const host::ObjectId shared = builder.Group(L"LIB2", {s.airTerminal, s.pump});
    // In the duct group above, an existing member kept its place. In a kind 0 group it moves, from
    // second to first here.
    ASSERT_EQ(RootComn_AddGroupMember(shared, s.pump, name), 0);
    EXPECT_EQ(Members(shared), (host::ObjectIdList{s.pump, s.airTerminal}));
}

TEST_F(RouteGroupTest, RemovingMembersReportsWhatIsLeft)
{
    std::wstring name;
    int remaining = -1;
    // The group starts with three members, so the counts reported run 2 and then 1.
    ASSERT_EQ(RootComn_DelGroupMember(s.ductGroup, s.thinSymbol, name, remaining), 0);
    EXPECT_EQ(name, L"RTGR00003");
    EXPECT_EQ(remaining, 2);
    host::ObjectId found;
    // Given a name, this overload hands back the group's id, the reverse of the call by id, which
    // hands back the name.
    ASSERT_EQ(RootComn_DelGroupMember(std::wstring(L"RTGR00003"), s.riser, found, remaining), 0);
    EXPECT_EQ(found, s.ductGroup);
    EXPECT_EQ(remaining, 1);
    EXPECT_EQ(RootComn_DelGroupMember(std::wstring(L"NOSUCH"), s.riser, found, remaining), -1);
    ASSERT_EQ(RootComn_DelGroupMember(s.ductGroup, s.duct), 0);
    EXPECT_TRUE(Members(s.ductGroup).empty());
    EXPECT_EQ(RootComn_DelGroupMember(s.duct, s.duct), -1);
}

TEST_F(RouteGroupTest, CopyingAppendsOnlyMissingMembersInOrder)
{
    const host::ObjectId target = builder.Group(L"T", {s.pipe2});
    // pipe2 is already in the target, so it keeps its first place and is skipped in the source.
    // The other five follow in source order.
    ASSERT_EQ(RootComn_GroupMemberCopy(s.pipeGroup, target), 0);
    EXPECT_EQ(Members(target),
              (host::ObjectIdList{s.pipe2, s.pump, s.pipe1, s.elbow, s.tee, s.pipe3}));
    // Copying a group onto itself is allowed and adds nothing.
    EXPECT_EQ(RootComn_GroupMemberCopy(s.pipeGroup, s.pipeGroup), 0);
    EXPECT_EQ(Members(s.pipeGroup).size(), 6u);
    // Six members plus the three of the duct group make nine, as the two groups share none.
    ASSERT_EQ(RootComn_GroupMemberCopy(std::wstring(L"RTGR00003"), std::wstring(L"T")), 0);
    EXPECT_EQ(Members(target).size(), 9u);
    EXPECT_EQ(RootComn_GroupMemberCopy(std::wstring(L"NOSUCH"), std::wstring(L"T")), -1);
    EXPECT_EQ(RootComn_GroupMemberCopy(s.pipe1, target), -1);
}

TEST_F(RouteGroupTest, DeletingEmptiesTheGroupAndDropsItsEntry)
{
    std::wstring name;
    // Reading the name successfully first proves that the failure after the deletion comes from
    // the deletion.
    ASSERT_EQ(RootComn_GetGroupNameFromGroupOid(s.pipeGroup, name), 0);
    ASSERT_EQ(RootComn_DelGroup(s.pipeGroup), 0);
    EXPECT_EQ(RootComn_GetGroupNameFromGroupOid(s.pipeGroup, name), -1);
    // The former member must no longer refer to the deleted group.
    EXPECT_TRUE(host::GroupsOf(s.pipe1).empty());
    EXPECT_EQ(RootComn_DelGroup(s.pipe1), -1);
    EXPECT_EQ(RootComn_DelGroup(host::ObjectId{}), -1);

    // An unknown name counts as already deleted and gives 0, while an id that is no group gives
    // -1.
    EXPECT_EQ(RootComn_DelGroup(std::wstring(L"NOSUCH")), 0);
    ASSERT_EQ(RootComn_DelGroup(std::wstring(L"RTGR00003")), 0);
    int count = 0;
    EXPECT_EQ(RootComn_GetGroupSize(std::wstring(L"RTGR00003"), count), -1);
    EXPECT_TRUE(host::GroupsOf(s.duct).empty());
}

TEST_F(RouteGroupTest, ReadingMembersAndSizes)
{
    host::ObjectIdList ids{s.wire1};
    // The list passed in is replaced, so the old wire1 entry disappears. A failed read also leaves
    // it empty, as the next call shows.
    ASSERT_EQ(RootComn_GetGroupMember(s.ductGroup, ids), 0);
    EXPECT_EQ(ids, (host::ObjectIdList{s.duct, s.thinSymbol, s.riser}));
    EXPECT_EQ(RootComn_GetGroupMember(s.duct, ids), -1);
    EXPECT_TRUE(ids.empty());
    int count = 0;
    EXPECT_EQ(RootComn_GetGroupSize(s.pipeGroup, count), 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(RootComn_GetGroupSize(s.pipe1, count), -1);
    std::wstring name;
    EXPECT_EQ(RootComn_GetGroupNameFromGroupOid(s.pipe1, name), -1);
}

TEST_F(RouteGroupTest, GroupsOfAPartWithKinds)
{
    const host::ObjectId library = builder.Group(L"LIB", {s.pump, s.duct});  // kind 2 by the duct
    const host::ObjectId zero = builder.Group(L"ZERO", {s.pump});
    // A wanted kind of 0 returns every group of the pump with its own kind. Any other value
    // selects the groups of that kind plus those of kind 0, which are then reported under the
    // wanted kind: for 1, the kind 0 group comes back as 1.
    const struct {
        int wanted;
        host::ObjectIdList groups;
        std::vector<int> kinds;
    } cases[] = {
        {0, {s.pipeGroup, library, zero}, {1, 2, 0}},
        {1, {s.pipeGroup, zero}, {1, 1}},
        {2, {library, zero}, {2, 2}},
        {3, {zero}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        int count = -1;
        // Each list starts with one entry to show that this call appends, unlike
        // RootComn_GetGroupMember. The count covers only the groups added by the call.
        host::ObjectIdList groups{s.wire1};
        host::StringList names{L"kept"};
        std::vector<int> kinds{9};
        EXPECT_EQ(RootComn_GetRootGroups5(s.pump, count, groups, names, kinds, c.wanted, 0), 0);
        EXPECT_EQ(count, static_cast<int>(c.groups.size()));
        host::ObjectIdList expected{s.wire1};
        expected.insert(expected.end(), c.groups.begin(), c.groups.end());
        EXPECT_EQ(groups, expected);
        EXPECT_EQ(names.size(), expected.size());
        EXPECT_EQ(kinds.size(), expected.size());
        // Skips the entry that was there before the call.
        EXPECT_EQ(std::vector<int>(kinds.begin() + 1, kinds.end()), c.kinds);
    }
}

}  // namespace
}  // namespace kxcomn_test
