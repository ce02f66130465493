// Picks at the command prompt: with no prompt waiting, a pick adds its entity to the drawing's
// pick-first set, and a window or crossing the entities it takes, which the next command that
// takes the selection finds.
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/editor/command_loop.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/input_queue.h"

namespace host {
namespace {

class CommandLoopPickFirstTest : public testing::DocumentFixture {
protected:
    ObjectId AddLine(Point3d from = {0, 0, 0}, Point3d to = {1, 0, 0})
    {
        Database& db = Doc().GetDatabase();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<Line>(from, to)).value();
    }
    // Tags each event with a script line, which a problem report must later give back.
    static void Push(InputEvent event, int line)
    {
        InputQueue::Get().Push(std::move(event), SourceLine{L"job.scr", line});
    }
};

TEST_F(CommandLoopPickFirstTest, PicksAtThePromptMakeThePickFirstSetForTheNextCommand)
{
    // Both lines have the same default geometry, so only their handles tell them apart.
    const ObjectId first = AddLine(), second = AddLine();
    ObjectIdList seen;
    AddCommand(
        L"KXSEEN", [&] { seen = Doc().PickFirst(); }, CommandFlags::UsePickSet);
    Push(PickByHandle{{first.GetHandle().ToText()}}, 1);
    Push(PickByHandle{{second.GetHandle().ToText()}}, 2);
    // The repeated pick neither adds a second entry nor moves the first one: the order stays
    // first, second.
    Push(PickByHandle{{first.GetHandle().ToText()}}, 3);  // picked again: listed once
    Push(TypedText{L"KXSEEN"}, 4);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(seen, (ObjectIdList{first, second}));
    EXPECT_TRUE(Doc().PickFirst().empty()) << "the command spent the selection";
}

TEST_F(CommandLoopPickFirstTest, AWindowOrCrossingAtThePromptAddsWhatItTakes)
{
    const ObjectId inside = AddLine({0, 0, 0}, {10, 0, 0});
    // This line starts inside the area used below but runs on to x = 50, past its edge at 20. The
    // window must leave it out and the crossing must take it. The third line, from x = 100, is
    // outside both.
    const ObjectId across = AddLine({5, 5, 0}, {50, 5, 0});
    (void)AddLine({100, 0, 0}, {110, 0, 0});
    ObjectIdList seen;
    AddCommand(
        L"KXSEEN", [&] { seen = Doc().PickFirst(); }, CommandFlags::UsePickSet);
    Push(AreaSelection{AreaKind::Window, {{-1, -1, 0}, {20, 20, 0}}}, 1);
    Push(TypedText{L"KXSEEN"}, 2);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(seen, ObjectIdList{inside}) << "a window takes what lies wholly inside";
    // The first command has used up the window's selection, so the crossing starts from an empty
    // set and must find both lines itself.
    Push(AreaSelection{AreaKind::Crossing, {{-1, -1, 0}, {20, 20, 0}}}, 3);
    Push(TypedText{L"KXSEEN"}, 4);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(seen, (ObjectIdList{inside, across})) << "a crossing also what it crosses";
    // Unlike the other two kinds, a fence is not turned into a selection at the prompt: it is
    // reported as a problem and the set stays empty.
    Push(AreaSelection{AreaKind::Fence, {{-1, -1, 0}, {20, 20, 0}}}, 5);
    const auto problems = RunCommandPromptUntilIdle();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"no prompt waits for a fence");
    EXPECT_TRUE(Doc().PickFirst().empty());
}

TEST_F(CommandLoopPickFirstTest, APickOfNoEntityIsAProblemWithItsLine)
{
    Push(PickByHandle{{L"FFFFF"}}, 7);
    const auto problems = RunCommandPromptUntilIdle();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"no entity has the handle FFFFF");
    EXPECT_EQ(problems[0].where.line, 7);
    EXPECT_TRUE(Doc().PickFirst().empty());
}

}  // namespace
}  // namespace host
