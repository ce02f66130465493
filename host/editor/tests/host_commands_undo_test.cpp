// UNDO and U: each command typed at the prompt is one step; BEgin/End groups and Mark/Back.
// REDO and MREDO put back what they took back, until a new change.
#include "host_commands_fixture.h"

#include "host/db/undo_history.h"
#include "host/ui/transcript.h"

#include <string>

namespace host::testing {
namespace {

class UndoCommandTest : public HostCommandFixture {
protected:
    static bool Said(const std::wstring& text)
    {
        for (const auto& line : Transcript::Get().Lines())
            if (line.find(text) != std::wstring::npos)
                return true;
        return false;
    }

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

// The line's y after the moves to 1, 2 and 4 and what is typed then.
TEST_F(UndoCommandTest, RedoPutsBackWhatUndoTookBack)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    struct Case {
        const char* name;
        std::vector<std::vector<const wchar_t*>> after;
        double expectedY;
        const wchar_t* said;  // a line the command line shows, or null
    };
    const Case cases[] = {
        {"REDO after U", {{L"U"}, {L"REDO"}}, 4, nullptr},
        {"REDO puts back the whole UNDO n", {{L"UNDO", L"2"}, {L"REDO"}}, 4, nullptr},
        {"REDO puts back the last undo command only", {{L"U"}, {L"U"}, {L"REDO"}}, 2, nullptr},
        {"REDO after UNDO Back", {{L"UNDO", L"B"}, {L"REDO"}}, 4, nullptr},
        {"MREDO with a count", {{L"UNDO", L"3"}, {L"MREDO", L"2"}}, 2, nullptr},
        {"MREDO All", {{L"U"}, {L"U"}, {L"U"}, {L"MREDO", L"A"}}, 4, nullptr},
        {"MREDO Last", {{L"UNDO", L"3"}, {L"MREDO", L"L"}}, 1, nullptr},
        {"MREDO more than there is", {{L"U"}, {L"MREDO", L"5"}}, 4, L"Only 1 step could be redone."},
        {"undo again after redo", {{L"U"}, {L"REDO"}, {L"U"}}, 2, nullptr},
        {"a new change drops the redo", {{L"U"}, {L"MOVE", L"@pick", L"\n", L"0,0", L"0,3"}, {L"REDO"}}, 5, L"Nothing to redo."},
        {"nothing to redo", {{L"REDO"}}, 4, L"Nothing to redo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the line back is a change: what the case before left to redo is dropped.
        {
            DocumentLock lock(Doc());
            ASSERT_EQ(OpenForWrite<Line>(line)->SetStart({0, 0, 0}), Status::Ok);
            ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd({1, 0, 0}), Status::Ok);
        }
        Type({L"UNDO", L"M"});
        RunQueued();
        Transcript::Get().Clear();
        for (const wchar_t* dy : {L"0,1", L"0,1", L"0,2"})
            Move(line, dy);
        for (const auto& words : c.after)
            for (const wchar_t* w : words) {
                if (std::wstring(w) == L"@pick")
                    PickHandle(line);
                else
                    Type({w});
            }
        RunQueued();
        EXPECT_TRUE(SameSegments(Lines(), {{{0, c.expectedY, 0}, {1, c.expectedY, 0}}}));
        if (c.said != nullptr)
            EXPECT_TRUE(Said(c.said));
    }
}

TEST_F(UndoCommandTest, MoreUndoneThanDoneSaysHowManySteps)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    Move(line, L"0,1");
    Type({L"UNDO", L"9"});
    RunQueued();
    EXPECT_TRUE(Said(L"Only 1 step could be undone."));
    Move(line, L"0,1");
    Move(line, L"0,1");
    Type({L"UNDO", L"9"});
    RunQueued();
    EXPECT_TRUE(Said(L"Only 2 steps could be undone."));
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {1, 0, 0}}}));
}

}  // namespace
}  // namespace host::testing
