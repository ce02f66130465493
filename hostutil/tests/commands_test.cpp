// Queued commands (switch, cancel-first, the closing blank, running after the caller), keys typed
// into the command line, and drawings opened through OPEN with SDI and FILEDIA set back.
#include "hostutil/tests/commands_fixture.h"
#include "host/base/paths.h"

#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace hostutil::testing {
namespace {

TEST_F(CommandsTest, QueuesTheTextWithOneBlankAndTheCallersFlagsWithoutEcho)
{
    struct Case {
        bool activate;
        bool wrapUp;
    };
    const Case cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.activate << c.wrapUp);
        Doc().PendingStrings().clear();
        ApiComn_sendCommand(L"KX_VIEW_PIPE", false, c.activate, c.wrapUp);
        ASSERT_EQ(Doc().PendingStrings().size(), 1u);
        const auto& queued = Doc().PendingStrings().front();
        EXPECT_EQ(queued.text, L"KX_VIEW_PIPE ");
        EXPECT_EQ(queued.options.activate, c.activate);
        EXPECT_EQ(queued.options.wrapUpInactive, c.wrapUp);
        EXPECT_FALSE(queued.options.echo);
    }
}

TEST_F(CommandsTest, AQueuedCommandRunsAfterTheCallingCommandHasReturned)
{
    std::vector<std::wstring> ran;
    AddCommand(L"KXINNER", [&] { ran.push_back(L"inner"); });
    AddCommand(L"KXOUTER", [&] {
        ApiComn_sendCommand(L"KXINNER", false, true, false);
        ran.push_back(L"outer returns");
    });
    ASSERT_EQ(host::RunCommand(L"KXOUTER"), host::Status::Ok);
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"outer returns"}));
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"outer returns", L"inner"}));
}

TEST_F(CommandsTest, CancelFirstSendsEscOnlyWhileACommandRunsAndTheSwitchIsOn)
{
    struct Case {
        int enabled;
        bool cancelFirst;
        bool expectCancel;
        std::size_t expectQueued;
    };
    const Case cases[] = {
        {1, true, true, 1},
        {1, false, false, 1},
        {0, true, false, 0},  // switched off: nothing at all, no Esc either
        {0, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.enabled << c.cancelFirst);
        Doc().PendingStrings().clear();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        bool cancelRequested = false;
        AddCommand(L"KXRUNNING", [&] {
            ApiComn_enableCommand(c.enabled);
            ApiComn_sendCommand(L"KXNEXT", c.cancelFirst, true, false);
            cancelRequested = host::IsCommandCancelRequested();
            ApiComn_enableCommand(1);
        });
        const host::Status ran = host::RunCommand(L"KXRUNNING");
        EXPECT_EQ(cancelRequested, c.expectCancel);
        EXPECT_EQ(ran, c.expectCancel ? host::Status::Cancel : host::Status::Ok);
        EXPECT_EQ(Doc().PendingStrings().size(), c.expectQueued);
    }
}

TEST_F(CommandsTest, CancelFirstAtTheCommandPromptSendsNoEsc)
{
    // Half a word in the text window would be dropped by an Esc.
    const host::WindowHandle text = host::CommandLineWindow(host::CommandLineKind::Text);
    for (wchar_t c : std::wstring(L"abc"))
        (void)host::Send(text, host::msg::kChar, static_cast<host::WParam>(c), 0);
    ApiComn_sendCommand(L"KXNEXT", true, true, false);
    EXPECT_EQ(host::CommandLinePendingText(host::CommandLineKind::Text), L"abc");
    EXPECT_EQ(Doc().PendingStrings().size(), 1u);
}

TEST_F(CommandsTest, EmptyTextQueuesAnEnterAndNullNothing)
{
    ApiComn_sendCommand(nullptr, true, true, false);
    EXPECT_TRUE(Doc().PendingStrings().empty());
    ApiComn_sendCommand(L"", true, true, false);
    ASSERT_EQ(Doc().PendingStrings().size(), 1u);
    EXPECT_EQ(Doc().PendingStrings().front().text, L" ");
    host::DocumentManager::Get().CloseAll();
    ApiComn_sendCommand(L"KXNEXT", true, true, false);  // no drawing: nothing to queue for
}

TEST_F(CommandsTest, TextWithLineBreaksBeforeItsEndIsRefusedWithNothingQueued)
{
    struct Case {
        const wchar_t* text;
        bool queued;
    };
    const Case cases[] = {
        {L"A\nERASE ALL\n", false},
        {L"A\rERASE ALL", false},
        {L"\nA", false},
        {L"A\n\n", false},
        {L"A\r\n\r\n", false},
        {L"\"A\nB\"", false},
        {L"A\n", true},
        {L"A\r\n", true},
        {L"A B", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        Doc().PendingStrings().clear();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        bool sent = !c.queued;
        bool cancelRequested = false;
        AddCommand(L"KXRUNNING", [&] {
            sent = ApiComn_sendCommand(c.text, true, true, false);
            cancelRequested = host::IsCommandCancelRequested();
        });
        (void)host::RunCommand(L"KXRUNNING");
        EXPECT_EQ(sent, c.queued);
        EXPECT_EQ(cancelRequested, c.queued) << "a refused text sends no Esc either";
        ASSERT_EQ(Doc().PendingStrings().size(), c.queued ? 1u : 0u);
        if (c.queued) {
            EXPECT_EQ(Doc().PendingStrings().front().text, std::wstring(c.text) + L' ');
        }
    }
}

TEST_F(CommandsTest, SendResultIsFalseWhenNothingIsQueued)
{
    EXPECT_TRUE(ApiComn_sendCommand(L"KXNEXT", false, true, false));
    EXPECT_FALSE(ApiComn_sendCommand(nullptr, false, true, false));
    ApiComn_enableCommand(0);
    EXPECT_FALSE(ApiComn_sendCommand(L"KXNEXT", false, true, false));
    ApiComn_enableCommand(1);
    EXPECT_EQ(Doc().PendingStrings().size(), 1u);
    host::DocumentManager::Get().CloseAll();
    EXPECT_FALSE(ApiComn_sendCommand(L"KXNEXT", false, true, false));
}

TEST(QuoteToken, QuotesWhatTheCommandLineWouldSplitAndDoublesInnerQuotes)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* quoted;
    };
    const Case cases[] = {
        {L"PIPE-1", L"PIPE-1"},
        {L"pipe plan.dxf", L"\"pipe plan.dxf\""},
        {L"say \"hi\"", L"\"say \"\"hi\"\"\""},
        {L"a\"b", L"\"a\"\"b\""},
        {L"a\tb", L"\"a\tb\""},
        {L"a\x1b"
         L"b",
         L"\"a\x1b"
         L"b\""},
        {L"", L"\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring out;
        ASSERT_TRUE(ApiComn_QuoteToken(c.text, out));
        EXPECT_EQ(out, c.quoted);
        // The host's own splitting gives the text back as one word.
        const auto events = host::SplitSentText(out + L' ');
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(std::get<host::TypedText>(events[0]).text, c.text);
    }
    std::wstring kept = L"kept";
    EXPECT_FALSE(ApiComn_QuoteToken(L"A\nERASE ALL", kept));
    EXPECT_FALSE(ApiComn_QuoteToken(L"A\rB", kept));
    EXPECT_FALSE(ApiComn_QuoteToken(nullptr, kept));
    EXPECT_EQ(kept, L"kept");
}

TEST_F(CommandsTest, AQuotedFileNameReachesTheCommandAsOneAnswer)
{
    const std::wstring name = L"C:/plans/pipe \"plan\" 2.dxf";
    std::vector<std::wstring> answers;
    AddCommand(L"KXASK", [&] {
        host::PromptOptions file{L"File: "};
        file.allowSpaces = true;  // a file prompt takes blanks
        answers.push_back(host::PromptString(file).value);
        answers.push_back(host::PromptString({L"Next: "}).value);
    });
    std::wstring quoted;
    ASSERT_TRUE(ApiComn_QuoteToken(name.c_str(), quoted));
    ASSERT_TRUE(ApiComn_sendCommand((L"KXASK " + quoted + L" done").c_str(), false, true, false));
    for (const auto& step : host::RunCommandPromptUntilIdle())
        ADD_FAILURE() << host::ToUtf8(step.problem);
    EXPECT_EQ(answers, (std::vector<std::wstring>{name, L"done"}));
}

TEST_F(CommandsTest, KeyinTypesTheTextAndABlankIntoTheDockedCommandLine)
{
    std::vector<std::wstring> answers;
    AddCommand(L"KXASK", [&] {
        auto a = host::PromptString({L"Name: "});
        answers.push_back(a.value);
    });
    ApiComn_sendKeyin(L"KXASK");
    ApiComn_sendKeyin(L"pump");
    EXPECT_EQ(host::CommandLinePendingText(host::CommandLineKind::Docked), L"");
    EXPECT_EQ(host::InputQueue::Get().Size(), 2u);
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::wstring>{L"pump"}));
    ApiComn_sendKeyin(nullptr);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(CommandsTest, OpenReadsTheDrawingAndSetsSdiAndFileDialogBack)
{
    const auto dir = OutputDir("OpenReadsTheDrawingAndSetsSdiAndFileDialogBack");
    const auto path = dir / "with blanks" / "pipe plan.dxf";
    std::filesystem::create_directories(path.parent_path());
    AddLine({0, 0, 0}, {10, 0, 0});
    ASSERT_EQ(host::DocumentManager::Get().SaveAs(Doc(), path).status(), host::Status::Ok);

    struct Case {
        int sdi;
        int fileDialog;
    };
    const Case cases[] = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "SDI " << c.sdi << " FILEDIA " << c.fileDialog);
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        ASSERT_EQ(host::SetVarInt(L"SDI", c.sdi), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"FILEDIA", c.fileDialog), host::Status::Normal);
        host::InputQueue::Get().Clear();

        EXPECT_EQ(ApiComn_Open(host::PathToText(path).c_str()), 0);

        EXPECT_EQ(host::GetVarInt(L"SDI"), c.sdi);
        EXPECT_EQ(host::GetVarInt(L"FILEDIA"), c.fileDialog);
        // SDI on for the call: back at the prompt, the new drawing takes the place of the one
        // that was current.
        for (const auto& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
        host::Document* current = host::DocumentManager::Get().Current();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(host::ToPath(current->FileName()), path);
        EXPECT_EQ(host::DocumentManager::Get().All().size(), 1u);
        EXPECT_EQ(host::GetVarInt(L"SDI"), c.sdi);
        EXPECT_EQ(host::GetVarInt(L"FILEDIA"), c.fileDialog);
    }
}

TEST_F(CommandsTest, OpenTakesAPathWithBlanksAndAQuoteAsOnePath)
{
    const auto path = OutputDir("OpenTakesAPathWithBlanksAndAQuote") / "pipe \"plan\" 2.dxf";
    std::filesystem::create_directories(path.parent_path());
    AddLine({0, 0, 0}, {10, 0, 0});
    ASSERT_EQ(host::DocumentManager::Get().SaveAs(Doc(), path).status(), host::Status::Ok);
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(host::DocumentManager::Get().New());

    EXPECT_EQ(ApiComn_Open(host::PathToText(path).c_str()), 0);
    for (const auto& step : host::RunCommandPromptUntilIdle())
        ADD_FAILURE() << host::ToUtf8(step.problem);
    host::Document* current = host::DocumentManager::Get().Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(host::ToPath(current->FileName()), path);
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 1u);
}

TEST_F(CommandsTest, OpenOfAMissingFileLeavesTheDrawingAndTheVariables)
{
    const auto missing = OutputDir("OpenOfAMissingFile") / "none here.dxf";
    host::Document* before = host::DocumentManager::Get().Current();
    EXPECT_EQ(ApiComn_Open(host::PathToText(missing).c_str()), 0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), before);
    EXPECT_EQ(host::GetVarInt(L"SDI"), 0);
    EXPECT_EQ(host::GetVarInt(L"FILEDIA"), 1);
    EXPECT_EQ(ApiComn_Open(nullptr), 0);
}

}  // namespace
}  // namespace hostutil::testing
