// Route groups for copied parts: touching parts share a new group, parts apart get groups of their
// own, and an Esc from the user stops the walk with the break message.
#include "tarvo/app/regroup_copies.h"

#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

// Runs RegroupCopies on freshly drawn, ungrouped pieces and checks both its result and the groups
// then found in the drawing. The result is the number of groups made, or -1 when the user breaks
// off. Membership is read back from the part through its reactors, and in one place also from the
// group's own member list.
class RegroupCopiesTest : public RouteDrawingTest {
protected:
    // The groups the part belongs to.
    host::ObjectIdList GroupsOf(host::ObjectId part)
    {
        host::ObjectIdList groups;
        auto opened = host::OpenForRead<host::DbObject>(part);
        // A reactor need not be a group; one that does not open as a group is skipped.
        for (const host::ObjectId reactor : opened->PersistentReactors())
            if (host::OpenForRead<host::Group>(reactor))
                groups.push_back(reactor);
        return groups;
    }
};

TEST_F(RegroupCopiesTest, TouchingPartsShareOneNewGroup)
{
    const host::ObjectId a = builder->Piece(L"RT-P", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-P", {100, 0, 0}, {200, 0, 0}, 1);
    const host::ObjectId c = builder->Piece(L"RT-P", {200, 0, 0}, {300, 0, 0}, 1);
    const host::ObjectId apart = builder->Piece(L"RT-P", {0, 500, 0}, {100, 500, 0}, 1);
    // The pieces meet end to start at x 100 and x 200, so a, b and c make one group; the piece at
    // y 500 makes the second.
    EXPECT_EQ(RegroupCopies({a, b, c, apart}), 2);
    const host::ObjectIdList groupOfA = GroupsOf(a);
    ASSERT_EQ(groupOfA.size(), 1u);
    EXPECT_EQ(GroupsOf(c), groupOfA);  // through b
    auto group = host::OpenForRead<host::Group>(groupOfA.front());
    EXPECT_EQ(group->AllEntityIds(), (host::ObjectIdList{a, b, c}));
    ASSERT_EQ(GroupsOf(apart).size(), 1u);
    EXPECT_NE(GroupsOf(apart), groupOfA);
    // No parts is a normal result of 0, distinct from the -1 of a break.
    EXPECT_EQ(RegroupCopies({}), 0);
}

TEST_F(RegroupCopiesTest, EscStopsTheWalkWithTheBreakMessage)
{
    const host::ObjectId a = builder->Piece(L"RT-P", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-P", {0, 500, 0}, {100, 500, 0}, 1);
    // The Esc must lie ahead of the text, which stands for input meant for a later command.
    host::InputQueue::Get().Push(host::EscapeKey{});
    host::InputQueue::Get().Push(host::TypedText{L"LINE"});
    EXPECT_EQ(RegroupCopies({a, b}), -1);
    EXPECT_TRUE(GroupsOf(a).empty());
    EXPECT_TRUE(GroupsOf(b).empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"中断されました."), std::wstring::npos);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "only the Esc was taken";
}

}  // namespace
}  // namespace tarvo::testing
