// The touching search of a route group's member, answered from the group's kept point index, as
// the drawing changes under it between searches: each answer is the one a search over every
// member of the group gives, whatever changed (a member moved, the marks of its definition
// moved, a member erased, one added, a part outside the group drawn), at one point and at all
// the member's points. The same for a long candidate list asked about again and again, against
// the plain search over the list.
#include "kxcomn/data/route/kept_group_indexes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <functional>
#include <vector>

namespace kxcomn_test {
namespace {

constexpr int kPipes = 1;

class KeptGroupIndexTest : public RouteRulesFixture {
protected:
    KeptGroupIndexTest()
    {
        sTarvoOptions = L"NotAutoGroup";
        left = builder.Piece(L"RT-L", {0, 0, 0}, {100, 0, 0}, kPipes);
        middle = builder.Piece(L"RT-M", {100, 0, 0}, {200, 0, 0}, kPipes);
        right = builder.Piece(L"RT-R", {200, 0, 0}, {300, 0, 0}, kPipes);
        far = builder.Piece(L"RT-F", {1000, 0, 0}, {1100, 0, 0}, kPipes);
        farther = builder.Piece(L"RT-G", {2000, 0, 0}, {2100, 0, 0}, kPipes);
        group = builder.Group(L"*", {left, middle, right, far, farther});
    }
    ~KeptGroupIndexTest() override { sTarvoOptions.clear(); }

    // The members touching the middle piece at the point, checked against the same search over
    // every member of the group.
    host::ObjectIdList TouchingMiddleAt(const host::Point3d& point)
    {
        host::ObjectIdList found;
        (void)RuleComn_getGroupRootIDs(point, middle, found, 0, kPipes);
        host::ObjectIdList members;
        if (auto opened = host::OpenForRead<host::Group>(group))
            members = opened->AllEntityIds();
        EXPECT_FALSE(members.empty());
        host::ObjectIdList everywhere;
        EXPECT_EQ(RootComn_GetConnectBlock7(members, middle, point, everywhere, nullptr, 0, kPipes),
                  0);
        EXPECT_EQ(found, everywhere) << "the kept index and the whole search differ";
        // At every connection point of the piece, from the points the index keeps.
        host::ObjectIdList atAllPoints, overMembers;
        int count = 0;
        EXPECT_EQ(RootComn_GetConnectBlock3(group, middle, atAllPoints, &count, 0, kPipes), 0);
        EXPECT_EQ(RootComn_GetConnectBlock4(members, middle, overMembers, 0, kPipes), 0);
        EXPECT_EQ(atAllPoints, overMembers) << "the kept points and a fresh reading differ";
        EXPECT_EQ(count, static_cast<int>(atAllPoints.size()));
        return found;
    }
    static void Move(host::ObjectId part, const host::Vector3d& by)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetPosition(reference->Position() + by), host::Status::Ok);
    }
    // Moves every mark of the part's block definition, leaving the reference as it is.
    static void MoveMarks(host::ObjectId part, const host::Vector3d& by)
    {
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            ASSERT_TRUE(reference);
            block = reference->BlockRecordId();
        }
        host::ObjectIdList ids;
        {
            auto definition = host::OpenForRead<host::BlockRecord>(block);
            ASSERT_TRUE(definition);
            ids = definition->EntityIds();
        }
        for (const host::ObjectId id : ids)
            if (auto mark = host::OpenForWrite<host::PointEntity>(id))
                ASSERT_EQ(mark->SetPosition(mark->Position() + by), host::Status::Ok);
    }
    static void Erase(host::ObjectId part)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->Erase(), host::Status::Ok);
    }
    static void Unerase(host::ObjectId part)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part, true);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->Erase(false), host::Status::Ok);
    }
    // The group changed by one of its own calls (Append, Prepend, Remove) on the part.
    void ChangeGroup(host::Status (host::Group::*change)(host::ObjectId), host::ObjectId part)
    {
        auto opened = host::OpenForWrite<host::Group>(group);
        ASSERT_TRUE(opened);
        ASSERT_EQ(((*opened).*change)(part), host::Status::Ok);
    }
    void Join(host::ObjectId part) { ChangeGroup(&host::Group::Append, part); }
    void JoinAtFront(host::ObjectId part) { ChangeGroup(&host::Group::Prepend, part); }
    void Leave(host::ObjectId part) { ChangeGroup(&host::Group::Remove, part); }

    host::ObjectId left, middle, right, far, farther, group;
};

TEST_F(KeptGroupIndexTest, AnswersFollowEveryChangeBetweenSearches)
{
    host::ObjectId added;
    host::ObjectId front;
    struct Step {
        const char* what;
        std::function<void()> change;
        host::Point3d at;
        std::function<host::ObjectIdList()> expected;
    };
    // Each change brings a member onto the point asked or takes one off it: an index that kept
    // a changed member's old points would miss what came onto the point.
    const std::vector<Step> steps = {
        {"as drawn, left end", [] {}, {100, 0, 0}, [&] { return host::ObjectIdList{left}; }},
        {"as drawn, right end", [] {}, {200, 0, 0}, [&] { return host::ObjectIdList{right}; }},
        {"a far member moved onto the right end",
         [&] {
             Move(far, {-800, 0, 0});
         },
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, far};
         }},
        {"the marks of another far member's definition moved onto the left end",
         [&] {
             MoveMarks(farther, {-1900, 0, 0});
         },
         {100, 0, 0},
         [&] {
             return host::ObjectIdList{left, farther};
         }},
        {"the left piece erased",
         [&] { Erase(left); },
         {100, 0, 0},
         [&] { return host::ObjectIdList{farther}; }},
        {"a new piece joins the group at the left end",
         [&] {
             added = builder.Piece(L"RT-N", {100, 0, 0}, {100, 100, 0}, kPipes);
             Join(added);
         },
         {100, 0, 0},
         [&] {
             return host::ObjectIdList{farther, added};
         }},
        {"a piece outside the group drawn at the right end",
         [&] {
             builder.Piece(L"RT-O", {200, 0, 0}, {200, -100, 0}, kPipes);
         },
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, far, farther};
         }},
        {"the far member moved off again",
         [&] {
             Move(far, {800, 0, 0});
         },
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, farther};
         }},
        // A route's commit puts its new parts at the group's front, moving every member on.
        {"a new piece joins at the front of the group, at the right end",
         [&] {
             front = builder.Piece(L"RT-P", {200, 0, 0}, {200, 100, 0}, kPipes);
             JoinAtFront(front);
         },
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{front, right, farther};
         }},
        {"the right piece taken out of the group",
         [&] { Leave(right); },
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{front, farther};
         }},
        {"the left piece back, unerased",
         [&] { Unerase(left); },
         {100, 0, 0},
         [&] {
             return host::ObjectIdList{left, farther, added};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(TouchingMiddleAt(step.at), step.expected());
    }
}

// Many members on one point share a cell of the index, which keeps its first few in place and
// the rest in a list: the answers stay those of the whole search as members come onto the point
// past that few and leave it again down to none.
TEST_F(KeptGroupIndexTest, AnswersHoldAsManyMembersShareAPoint)
{
    const host::ObjectIdList stacked = {
        builder.Piece(L"RT-S1", {200, 0, 0}, {200, 100, 0}, kPipes),
        builder.Piece(L"RT-S2", {200, 0, 0}, {200, -100, 0}, kPipes),
        builder.Piece(L"RT-S3", {200, 0, 0}, {300, 100, 0}, kPipes),
        builder.Piece(L"RT-S4", {200, 0, 0}, {300, -100, 0}, kPipes)};
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), host::ObjectIdList{right});
    host::ObjectIdList expected{right};
    for (const host::ObjectId piece : stacked) {
        Join(piece);
        expected.push_back(piece);
        EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), expected);
    }
    // Off the point one by one from the middle of the cell's list, then the rest.
    Move(stacked[1], {0, 5000, 0});
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}),
              (host::ObjectIdList{right, stacked[0], stacked[2], stacked[3]}));
    Erase(stacked[2]);
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), (host::ObjectIdList{right, stacked[0], stacked[3]}));
    Move(stacked[1], {0, -5000, 0});
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}),
              (host::ObjectIdList{right, stacked[0], stacked[1], stacked[3]}));
    Leave(stacked[0]);
    Leave(stacked[1]);
    Leave(stacked[3]);
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), host::ObjectIdList{right});
    Leave(right);
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), host::ObjectIdList{});
}

// A long list of pieces end to end along x, the group's pieces among them; each question is
// answered as the plain search over the list answers it, whichever index (the group's or the
// list's) read a changed part first.
TEST_F(KeptGroupIndexTest, AListsAnswersFollowChangesWhoeverReadThemFirst)
{
    host::ObjectIdList list{left, middle, right, far, farther};
    for (int i = 0; i < 40; ++i) {
        const double x = 5000.0 + 100.0 * i;
        list.push_back(
            builder.Piece(L"RT-" + std::to_wstring(i), {x, 0, 0}, {x + 100, 0, 0}, kPipes));
    }
    const host::ObjectId last = list.back();
    const auto ask = [&](host::ObjectId part, const host::Point3d& at) {
        const host::ObjectIdList kept = kxcomn::route::KeptTouchingAtPoint(list, part, at, 0, 0);
        host::ObjectIdList plain;
        EXPECT_EQ(RootComn_GetConnectBlock7(list, part, at, plain, nullptr, 0, 0), 0);
        EXPECT_EQ(kept, plain) << "the kept list index and the plain search differ";
        return kept;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        host::ObjectId part;
        host::Point3d at;
        std::function<host::ObjectIdList()> expected;
    };
    const std::vector<Step> steps = {
        {"as drawn", [] {}, middle, {200, 0, 0}, [&] { return host::ObjectIdList{right}; }},
        {"as drawn, along the long run",
         [] {},
         list[10],
         {5600, 0, 0},
         [&] { return host::ObjectIdList{list[11]}; }},
        // The group's index reads the far member anew before the list is asked again.
        {"a far member moved onto the right end, seen by the group first",
         [&] {
             Move(far, {-800, 0, 0});
             EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), (host::ObjectIdList{right, far}));
         },
         middle,
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, far};
         }},
        {"the marks of the last piece's definition moved onto the right end",
         [&] {
             MoveMarks(last, {200 - 8900, 0, 0});
         },
         middle,
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, far, last};
         }},
        {"the far member erased",
         [&] { Erase(far); },
         middle,
         {200, 0, 0},
         [&] {
             return host::ObjectIdList{right, last};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(ask(step.part, step.at), step.expected());
    }
}

// A renumbering rewrites the records of every member and moves none: the group's index is brought
// up to date where it is, not built again, and answers as the search over every member; a member
// moved among the renumbered ones is still seen.
TEST_F(KeptGroupIndexTest, RenumberedMembersKeepTheIndexAndItsAnswers)
{
    const host::ObjectIdList members{left, middle, right, far, farther};
    int number = 0;
    const auto renumber = [&] {
        ++number;
        for (const host::ObjectId member : members)
            ASSERT_EQ(hostutil::WriteXDataStrings(
                          member, kxcomn::kAttributeApp,
                          {L"1|RT-PIPE|1|", L"LINE|" + std::to_wstring(number) + L"|1|0|99|1|"}),
                      hostutil::XDataWrite::Written);
    };
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), host::ObjectIdList{right});
    const auto* before = kxcomn::route::KeptGroupIndex(group).get();
    ASSERT_NE(before, nullptr);

    renumber();
    EXPECT_EQ(kxcomn::route::KeptGroupIndex(group).get(), before) << "built again";
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), host::ObjectIdList{right});

    Move(far, {-800, 0, 0});
    renumber();
    EXPECT_EQ(kxcomn::route::KeptGroupIndex(group).get(), before) << "built again";
    EXPECT_EQ(TouchingMiddleAt({200, 0, 0}), (host::ObjectIdList{right, far}));
}

}  // namespace
}  // namespace kxcomn_test
