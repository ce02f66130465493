// UNDO and U: each command typed at the prompt is one step; BEgin/End groups and Mark/Back.
#include "host_commands_fixture.h"

#include "host/db/undo_history.h"

namespace host::testing {
namespace {

class UndoCommandTest : public HostCommandFixture {
protected:
    // Moves the line up by dy with MOVE.
    void Move(ObjectId line, const wchar_t* dy)
    {
        Type({L"MOVE"});
        PickHandle(line);
        Push(EnterKey{});
        Type({L"0,0", dy});
    }
};

TEST_F(UndoCommandTest, StepsGroupsAndMarks)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    struct Case {
        const char* name;
        std::vector<std::vector<const wchar_t*>> before;  // typed before the moves
        std::vector<const wchar_t*> moves;
        std::vector<std::vector<const wchar_t*>> after;  // typed after the moves
        double expectedY;
    };
    const Case cases[] = {
        {"U undoes the last command", {}, {L"0,1", L"0,2"}, {{L"U"}}, 1},
        {"UNDO with a count", {}, {L"0,1", L"0,2", L"0,4"}, {{L"UNDO", L"2"}}, 1},
        {"UNDO at Enter undoes one", {}, {L"0,1", L"0,2"}, {{L"UNDO", L"\n"}}, 1},
        {"a group is one step",
         {{L"UNDO", L"BE"}},
         {L"0,1", L"0,2"},
         {{L"UNDO", L"E"}, {L"U"}},
         0},
        {"nested groups end with the outer one",
         {{L"UNDO", L"BE"}, {L"UNDO", L"BE"}},
         {L"0,1", L"0,2"},
         {{L"UNDO", L"E"}, {L"UNDO", L"E"}, {L"U"}},
         0},
        {"back to the mark", {{L"UNDO", L"M"}}, {L"0,1", L"0,2", L"0,4"}, {{L"UNDO", L"B"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            ASSERT_EQ(OpenForWrite<Line>(line)->SetStart({0, 0, 0}), Status::Ok);
            ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd({1, 0, 0}), Status::Ok);
        }
        for (const auto& words : c.before)
            for (const wchar_t* w : words)
                Type({w});
        for (const wchar_t* dy : c.moves)
            Move(line, dy);
        for (const auto& words : c.after)
            for (const wchar_t* w : words)
                Type({w});
        RunQueued();
        EXPECT_TRUE(SameSegments(Lines(), {{{0, c.expectedY, 0}, {1, c.expectedY, 0}}}));
        EXPECT_EQ(UndoGroupDepth(Db()), 0);
    }
}

TEST_F(UndoCommandTest, ErasedAndAddedObjectsComeBackOrGo)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    Type({L"ERASE"});
    PickHandle(line);
    Push(EnterKey{});
    RunQueued();
    EXPECT_TRUE(Lines().empty());
    Type({L"LINE", L"0,5", L"2,5", L"\n"});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 5, 0}, {2, 5, 0}}}));
    Type({L"U", L"U"});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {1, 0, 0}}}));
}

}  // namespace
}  // namespace host::testing
