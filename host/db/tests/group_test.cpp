/*
 * Checks that groups keep their members in order and without duplicates, and that GroupsOf leads
 * from an entity back to the groups holding it. The fixture supplies a drawing with three lines,
 * and a group enters the drawing through the group dictionary before it takes members. Tests then
 * reach it by id, often through a handle that lasts for one statement, so that the next statement
 * can open it again. The longer tests compare a large group with the expected list while it is
 * changed at the front, middle and end.
 */
#include "host/db/group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

class GroupTest : public ::testing::Test {
protected:
    // The dictionary takes over the group and returns its id. On failure the expectation is
    // recorded and a null id comes back, since a function with a return value cannot use a fatal
    // assertion.
    ObjectId AddGroup(std::wstring_view name, std::unique_ptr<Group> group)
    {
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        auto id = groups->SetAt(name, std::move(group));
        EXPECT_TRUE(id);
        return id ? *id : ObjectId{};
    }

    // Members are initialised in the order of declaration, so db has to stand before the lines
    // that are appended to it.
    Database db = Database::CreateDefault();
    ObjectId a = AppendToModelSpace(db, std::make_unique<Line>());
    ObjectId b = AppendToModelSpace(db, std::make_unique<Line>());
    ObjectId c = AppendToModelSpace(db, std::make_unique<Line>());
};

TEST_F(GroupTest, KeepsMembersInOrder)
{
    const ObjectId run = AddGroup(L"RUN-1", std::make_unique<Group>(L"Supply run"));
    auto group = OpenForWrite<Group>(run);
    // The list grows from {b} to {a, b}, and then c goes in at 2. An index equal to the size is
    // allowed and means the end.
    ASSERT_EQ(group->Append(b), Status::Ok);
    ASSERT_EQ(group->Prepend(a), Status::Ok);
    ASSERT_EQ(group->InsertAt(2, c), Status::Ok);
    EXPECT_EQ(group->AllEntityIds(), (ObjectIdList{a, b, c}));
    EXPECT_EQ(group->Append(a), Status::DuplicateKey);
    EXPECT_EQ(group->InsertAt(9, ObjectId{}), Status::InvalidInput);
    EXPECT_EQ(group->Append(db.ModelSpaceId()), Status::InvalidInput);  // not an entity
    EXPECT_EQ(group->Name(), L"RUN-1");
    EXPECT_FALSE(group->IsAnonymous());
    EXPECT_EQ(group->Description(), L"Supply run");
    EXPECT_TRUE(group->IsSelectable());
    ASSERT_EQ(group->Remove(b), Status::Ok);
    // Removing an entity that is no longer a member is reported rather than ignored.
    EXPECT_EQ(group->Remove(b), Status::KeyNotFound);
    EXPECT_EQ(group->AllEntityIds(), (ObjectIdList{a, c}));
}

TEST_F(GroupTest, GroupsOfFindsEveryGroupHoldingTheEntity)
{
    const ObjectId first = AddGroup(L"FIRST", std::make_unique<Group>());
    // The name * asks for a generated one, which turns out as *A1. The second argument makes the
    // group not selectable.
    const ObjectId anonymous = AddGroup(L"*", std::make_unique<Group>(L"", false));
    ASSERT_EQ(OpenForWrite<Group>(first)->Append(a), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(first)->Append(b), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(anonymous)->Append(a), Status::Ok);

    EXPECT_EQ(GroupsOf(a), (ObjectIdList{first, anonymous}));
    EXPECT_EQ(GroupsOf(b), (ObjectIdList{first}));
    EXPECT_TRUE(GroupsOf(c).empty());
    auto anon = OpenForRead<Group>(anonymous);
    EXPECT_EQ(anon->Name(), L"*A1");
    EXPECT_TRUE(anon->IsAnonymous());
    EXPECT_FALSE(anon->IsSelectable());
    // Reading ends here because the same group is opened for writing below, to be erased.
    anon.Close();

    ASSERT_EQ(OpenForWrite<Group>(first)->Remove(a), Status::Ok);
    EXPECT_EQ(GroupsOf(a), (ObjectIdList{anonymous}));
    // Erasing a group lets its members go; unerasing takes them back.
    ASSERT_EQ(OpenForWrite(anonymous)->Erase(), Status::Ok);
    EXPECT_TRUE(GroupsOf(a).empty());
    // The second argument lets an erased object be opened, which is needed to bring it back.
    ASSERT_EQ(OpenForWrite(anonymous, true)->Erase(false), Status::Ok);
    EXPECT_EQ(GroupsOf(a), (ObjectIdList{anonymous}));
}

TEST_F(GroupTest, ErasedMembersAreLeftOutButKept)
{
    const ObjectId group = AddGroup(L"G", std::make_unique<Group>());
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(a), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(b), Status::Ok);
    ASSERT_EQ(OpenForWrite(a)->Erase(), Status::Ok);
    // Two views of one list: AllEntityIds leaves out erased members, while StoredEntityIds shows
    // what the group holds. Keeping the erased ones lets them reappear in their place when they
    // are unerased.
    EXPECT_EQ(OpenForRead<Group>(group)->AllEntityIds(), (ObjectIdList{b}));
    EXPECT_EQ(OpenForRead<Group>(group)->StoredEntityIds(), (ObjectIdList{a, b}));
    ASSERT_EQ(OpenForWrite<Group>(group)->Remove(a), Status::Ok);  // an erased member can leave
    EXPECT_EQ(OpenForRead<Group>(group)->StoredEntityIds(), (ObjectIdList{b}));
    // The line is still erased when it is appended, and the group accepts it. Once unerased it
    // shows up last, because it left its old place in front of b.
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(a), Status::Ok);
    ASSERT_EQ(OpenForWrite(a, true)->Erase(false), Status::Ok);
    EXPECT_EQ(OpenForRead<Group>(group)->AllEntityIds(), (ObjectIdList{b, a}));
}

// A large group answers Has from a set of its members; every change to the list keeps the answers
// those of the list itself, undo included.
TEST_F(GroupTest, LargeGroupAnswersHasThroughEveryChange)
{
    const ObjectId group = AddGroup(L"LONG", std::make_unique<Group>());
    ObjectIdList lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(AppendToModelSpace(db, std::make_unique<Line>()));
    {
        auto opened = OpenForWrite<Group>(group);
        for (ObjectId line : lines)
            ASSERT_EQ(opened->Append(line), Status::Ok);
    }
    // The group is opened anew for each question, so every answer comes from its state after the
    // change just made.
    const auto answers = [&](ObjectId id) { return OpenForRead<Group>(group)->Has(id); };
    EXPECT_TRUE(answers(lines.front()));
    EXPECT_TRUE(answers(lines[117]));
    EXPECT_TRUE(answers(lines.back()));
    EXPECT_FALSE(answers(a));
    EXPECT_EQ(OpenForWrite<Group>(group)->Append(lines[117]), Status::DuplicateKey);

    // The changes touch the front, the middle and a member further on. Both insertions shift the
    // positions behind them, so a lookup that relied on old positions would go wrong here.
    ASSERT_EQ(OpenForWrite<Group>(group)->Prepend(a), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(group)->InsertAt(100, b), Status::Ok);
    ASSERT_EQ(OpenForWrite<Group>(group)->Remove(lines[117]), Status::Ok);
    EXPECT_TRUE(answers(a));
    EXPECT_TRUE(answers(b));
    EXPECT_FALSE(answers(lines[117]));
    EXPECT_FALSE(answers(c));
    EXPECT_EQ(OpenForWrite<Group>(group)->Remove(lines[117]), Status::KeyNotFound);
    ASSERT_EQ(OpenForWrite<Group>(group)->Append(lines[117]), Status::Ok);
    EXPECT_TRUE(answers(lines[117]));
    // The removed line has been appended again, so all 200 lines are held along with a and b, 202
    // in all.
    EXPECT_EQ(OpenForRead<Group>(group)->StoredEntityIds().size(), lines.size() + 2);
    // An erased member stays stored, and so stays held.
    ASSERT_EQ(OpenForWrite(lines[3])->Erase(), Status::Ok);
    EXPECT_TRUE(answers(lines[3]));
}

// Members put in front wait apart from the list until it is read (so that prepending many is not
// quadratic): every change and every reading, in any order, answers as a plain list does.
TEST_F(GroupTest, MembersPutInFrontKeepTheirOrderThroughEveryChange)
{
    const ObjectId group = AddGroup(L"FRONT", std::make_unique<Group>());
    ObjectIdList lines;
    for (int i = 0; i < 150; ++i)
        lines.push_back(AppendToModelSpace(db, std::make_unique<Line>()));
    // A plain vector receives the same changes as the group and serves as the expected answer
    // throughout.
    ObjectIdList model;
    // The fixed seed makes each run take the same steps, so a failure can be repeated.
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t below) {
        // The multiplication wraps in unsigned arithmetic, which is well defined. The lowest bits
        // of such a generator repeat quickly, so they are shifted out before the remainder is
        // taken. The argument must not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    for (int step = 0; step < 2000; ++step) {
        const ObjectId line = lines[next(static_cast<std::uint32_t>(lines.size()))];
        // This is worked out before the switch, because the branches change the model and the
        // expected status depends on the state before the change.
        const bool held = std::find(model.begin(), model.end(), line) != model.end();
        // The handle belongs to one pass of the loop and closes before the next pass opens the
        // group again.
        auto opened = OpenForWrite<Group>(group);
        // Two of the six values lead to Prepend, so members in front pile up more often. Only the
        // default branch reads the whole list, so changes of different kinds can meet in between
        // without a reading to settle them.
        switch (next(6)) {
            case 0:
            case 1:  // the route grouping's way: one piece at a time in front
                EXPECT_EQ(opened->Prepend(line), held ? Status::DuplicateKey : Status::Ok);
                if (!held)
                    model.insert(model.begin(), line);
                break;
            case 2:
                EXPECT_EQ(opened->Append(line), held ? Status::DuplicateKey : Status::Ok);
                if (!held)
                    model.push_back(line);
                break;
            case 3: {
                // Adding 1 to the size allows an insertion at the very end and keeps the argument
                // above 0 when the model is empty.
                const std::size_t at = next(static_cast<std::uint32_t>(model.size() + 1));
                EXPECT_EQ(opened->InsertAt(at, line), held ? Status::DuplicateKey : Status::Ok);
                if (!held)
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), line);
                break;
            }
            case 4:
                EXPECT_EQ(opened->Remove(line), held ? Status::Ok : Status::KeyNotFound);
                std::erase(model, line);
                break;
            default:
                EXPECT_EQ(opened->StoredEntityIds(), model) << "step " << step;
                break;
        }
        EXPECT_EQ(opened->Has(line), std::find(model.begin(), model.end(), line) != model.end());
        // One position past the end is refused whether or not the line is already a member, so the
        // position decides before the duplicate does.
        EXPECT_EQ(opened->InsertAt(model.size() + 1, line), Status::InvalidInput);
    }
    EXPECT_EQ(OpenForRead<Group>(group)->AllEntityIds(), model);
    // This is the only group in the drawing, so a line belongs to one group if the model holds it
    // and to none otherwise.
    for (ObjectId line : lines)
        EXPECT_EQ(GroupsOf(line).size(),
                  std::find(model.begin(), model.end(), line) != model.end() ? 1u : 0u);
}

TEST_F(GroupTest, GroupOutsideADrawingTakesNoMembers)
{
    // The line itself is a valid entity of a drawing, so the refusal comes from the group having
    // none. Its name is empty because no dictionary has entered it under one.
    Group free;
    EXPECT_EQ(free.Append(a), Status::InvalidInput);
    EXPECT_TRUE(free.Name().empty());
}

}  // namespace
}  // namespace host
