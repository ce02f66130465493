// Command-line windows: typed characters become words at the command prompt; Esc cancels the
// running command; highlight marks set and cleared by Redraw.
#include "host/editor/command_line_window.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/command_loop.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace host::testing {
namespace {

class CommandLineWindowTest : public DocumentFixture {
protected:
    // Sends one character message at a time straight to the window. Backspace, Return and Esc
    // travel the same way as letters, and the effect can be checked as soon as this returns.
    static void TypeChars(WindowHandle window, std::wstring_view text)
    {
        for (wchar_t c : text)
            (void)Send(window, msg::kChar, static_cast<WParam>(c), 0);
    }
};

TEST_F(CommandLineWindowTest, EachKindIsOneLiveWindowRecreatedAfterDestroy)
{
    const WindowHandle docked = CommandLineWindow(CommandLineKind::Docked);
    const WindowHandle text = CommandLineWindow(CommandLineKind::Text);
    ASSERT_TRUE(docked.Exists());
    ASSERT_TRUE(text.Exists());
    EXPECT_NE(docked, text);
    EXPECT_EQ(CommandLineWindow(CommandLineKind::Docked), docked);
    ASSERT_TRUE(docked.Destroy());
    // The handle of a destroyed window is not handed out again: the next request makes a new
    // window, with a different handle.
    const WindowHandle again = CommandLineWindow(CommandLineKind::Docked);
    EXPECT_TRUE(again.Exists());
    EXPECT_NE(again, docked);
}

TEST_F(CommandLineWindowTest, TypedWordsRunWhenASeparatorEndsThem)
{
    std::vector<std::wstring> ran;
    // The command asks for a string, so the second typed word has to reach this prompt instead of
    // being taken as another command name.
    AddCommand(L"KXTYPED", [&] {
        auto answer = PromptString({L"Name: "});
        ran.push_back(L"KXTYPED:" + answer.value);
    });
    const WindowHandle line = CommandLineWindow(CommandLineKind::Docked);
    TypeChars(line, L"KXTYPEX");
    // The backspace removes the wrong X and D completes the name. With no separator yet, the word
    // stays pending in the window and the input queue stays empty.
    TypeChars(line, L"\bD");
    EXPECT_EQ(CommandLinePendingText(CommandLineKind::Docked), L"KXTYPED");
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    // The space ends KXTYPED and the Return ends ab, which puts two entries in the queue. The
    // first starts the command, the second answers its prompt.
    TypeChars(line, L" ab\r");
    EXPECT_EQ(CommandLinePendingText(CommandLineKind::Docked), L"");
    EXPECT_EQ(InputQueue::Get().Size(), 2u);
    (void)RunCommandPromptUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXTYPED:ab"}));
}

TEST_F(CommandLineWindowTest, EscapeDropsTheWordAndCancelsTheRunningCommand)
{
    bool cancelRequested = false;
    AddCommand(L"KXLONG", [&] {
        // The typing happens inside the command body because Esc can cancel only a command that is
        // running.
        TypeChars(CommandLineWindow(CommandLineKind::Text), L"half");
        TypeChars(CommandLineWindow(CommandLineKind::Text), L"\x1b");
        cancelRequested = IsCommandCancelRequested();
        EXPECT_EQ(CommandLinePendingText(CommandLineKind::Text), L"");
    });
    // The body runs to its end and returns normally; the cancel request alone makes the result
    // Cancel and the reactor hear a cancel.
    EXPECT_EQ(RunCommand(L"KXLONG"), Status::Cancel);
    EXPECT_TRUE(cancelRequested);
    EXPECT_NE(std::find(reactor.heard.begin(), reactor.heard.end(), L"cancel:KXLONG"),
              reactor.heard.end());
    // With nothing running, Esc changes nothing and queues nothing.
    TypeChars(CommandLineWindow(CommandLineKind::Text), L"\x1b");
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

TEST_F(CommandLineWindowTest, RedrawMarksAndClearsHighlights)
{
    Database& db = Doc().GetDatabase();
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5, 5, 0)));
    ASSERT_TRUE(id);
    space.Close();
    EXPECT_FALSE(IsHighlighted(*id));
    ASSERT_EQ(Redraw(*id, static_cast<int>(RedrawMode::Highlight)), Status::Ok);
    EXPECT_TRUE(IsHighlighted(*id));
    EXPECT_EQ(HighlightedEntities(), ObjectIdList{*id});
    // Show leaves the mark in place; it takes Unhighlight to clear it.
    ASSERT_EQ(Redraw(*id, static_cast<int>(RedrawMode::Show)), Status::Ok);
    EXPECT_TRUE(IsHighlighted(*id));
    ASSERT_EQ(Redraw(*id, static_cast<int>(RedrawMode::Unhighlight)), Status::Ok);
    EXPECT_FALSE(IsHighlighted(*id));
    // Closing the drawing drops its marks.
    ASSERT_EQ(Redraw(*id, static_cast<int>(RedrawMode::Highlight)), Status::Ok);
    // The line was highlighted again just before, since an empty list would otherwise prove
    // nothing about closing.
    DocumentManager::Get().CloseAll();
    EXPECT_TRUE(HighlightedEntities().empty());
}

}  // namespace
}  // namespace host::testing
