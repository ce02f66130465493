// The command loop: CMDACTIVE bits and reactor order for nested and transparent commands, text
// sent to the command line, cancelling, unknown commands, command tokens and automatic locks.
#include "host/editor/command_loop.h"

#include "host/base/file_check_rounds.h"
#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace host {
namespace {

using Lines = std::vector<std::wstring>;

// Stands in for a prompt: the next typed word, or nothing (and the command is cancelled) for
// Esc or an empty queue.
std::optional<std::wstring> Ask()
{
    if (IsCommandCancelRequested())
        return std::nullopt;
    auto event = InputQueue::Get().Take();
    if (event) {
        if (const auto* typed = std::get_if<TypedText>(&*event))
            return typed->text;
        if (std::holds_alternative<EnterKey>(*event))
            return std::wstring();
    }
    MarkCommandCancelled();
    return std::nullopt;
}

class CommandLoopTest : public testing::DocumentFixture {};

// A settings file changed behind the host's back while a command runs (dated back, so that its
// stamp would tell): the command goes on with what it read, nested commands too; the next
// command reads the change.
TEST_F(CommandLoopTest, ACommandReadsAFileChangedBehindTheHostOnceAndTheNextCommandAgain)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / "kx-command-loop-rounds.ini";
    const auto write = [&](const char* text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(10));
    };
    const auto value = [&] { return ReadProfileString(file, L"S", L"K", L"none"); };
    std::vector<std::wstring> seen;
    AddCommand(
        L"INNERREAD", [&] { seen.push_back(value()); }, CommandFlags::Transparent);
    AddCommand(L"READTWICE", [&] {
        seen.push_back(value());
        write("[S]\nK=22\n");
        seen.push_back(value());
        EXPECT_EQ(RunCommand(L"'INNERREAD"), Status::Ok);
        seen.push_back(value());
    });
    write("[S]\nK=1\n");
    EXPECT_EQ(RunCommand(L"READTWICE"), Status::Ok);
    EXPECT_EQ(FileCheckRound(), 0u);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"1", L"1", L"1", L"1"}));
    seen.clear();
    EXPECT_EQ(RunCommand(L"INNERREAD"), Status::Ok);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"22"}));
    fs::remove(file);
}

TEST_F(CommandLoopTest, TransparentCommandNestsWithItsOwnBitAndReactorOrder)
{
    std::vector<int> bits;
    AddCommand(
        L"INNER", [&] { bits.push_back(GetVarInt(L"CMDACTIVE")); }, CommandFlags::Transparent);
    AddCommand(L"OUTER", [&] {
        bits.push_back(GetVarInt(L"CMDACTIVE"));
        EXPECT_EQ(RunCommand(L"'INNER"), Status::Ok);
        bits.push_back(Doc().CommandActive());
    });

    EXPECT_EQ(RunCommand(L"OUTER"), Status::Ok);

    EXPECT_EQ(bits, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(Doc().CommandActive(), 0);
    EXPECT_EQ(reactor.heard, (Lines{L"start:OUTER", L"start:INNER", L"end:INNER", L"end:OUTER"}));
}

TEST_F(CommandLoopTest, ModalCommandCannotInterruptButACallerMayNestIt)
{
    std::vector<int> bits;
    AddCommand(L"MODAL", [&] { bits.push_back(Doc().CommandActive()); });
    AddCommand(L"OUTER", [&] {
        EXPECT_EQ(RunCommand(L"MODAL"), Status::Refused);  // typed at a prompt inside OUTER
        EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{L"MODAL"}), Status::Ok);
    });

    EXPECT_EQ(RunCommand(L"OUTER"), Status::Ok);

    EXPECT_EQ(bits, (std::vector<int>{1})) << "nested by its caller: bit 1, not 2";
    EXPECT_TRUE(TranscriptHas(L"That command cannot run inside another command."));
    EXPECT_EQ(reactor.heard, (Lines{L"start:OUTER", L"start:MODAL", L"end:MODAL", L"end:OUTER"}));
}

TEST_F(CommandLoopTest, ReactorsHearTheGlobalNameWhateverWasTyped)
{
    AddCommand(
        L"GLOBALNAME", [] {}, CommandFlags::Modal, L"LOKAL");
    EXPECT_EQ(RunCommand(L"lokal"), Status::Ok);
    EXPECT_EQ(RunCommand(L"_GLOBALNAME"), Status::Ok);
    EXPECT_EQ(reactor.heard, (Lines{L"start:GLOBALNAME", L"end:GLOBALNAME", L"start:GLOBALNAME",
                                    L"end:GLOBALNAME"}));
}

TEST_F(CommandLoopTest, SentTextRunsAfterTheCommandReturns)
{
    Lines order;
    AddCommand(L"SECOND", [&] { order.push_back(L"second"); });
    AddCommand(L"FIRST", [&] {
        EXPECT_EQ(Doc().SendString(L"SECOND\n"), Status::Ok);
        order.push_back(L"first after send");
    });

    InputQueue::Get().Push(TypedText{L"FIRST"});
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());

    EXPECT_EQ(order, (Lines{L"first after send", L"second"}));
    EXPECT_FALSE(Doc().HasPendingStrings());
    EXPECT_EQ(reactor.heard, (Lines{L"start:FIRST", L"end:FIRST", L"start:SECOND", L"end:SECOND"}));
}

// A follow-up sent from the command-ended notification (as a plug-in repairs the drawing after
// a host command) and the links it sends in turn each run on their own, after the ending command
// has left: only their own frame is active and the ending command's end is heard first.
class SendOnCommandEnded : public EditorReactor {
public:
    SendOnCommandEnded(Document& doc, std::wstring command)
        : m_doc(doc), m_command(std::move(command))
    {
    }
    void OnCommandEnded(std::wstring_view name) override
    {
        if (name == L"EDIT")
            (void)m_doc.SendString(m_command + L"\n");
    }

private:
    Document& m_doc;
    std::wstring m_command;
};

TEST_F(CommandLoopTest, ChainSentFromTheCommandEndedNotificationRunsAfterTheEndingCommand)
{
    struct Seen {
        std::wstring frames;
        int active = 0;
    };
    std::vector<Seen> seen;
    int linksLeft = 3;
    const auto framesNow = [&] {
        std::wstring names;
        for (const Document::Frame& frame : Doc().Frames())
            names += frame.globalName + L";";
        return names;
    };
    AddCommand(L"EDIT", [&] { seen.push_back({framesNow(), Doc().CommandActive()}); });
    AddCommand(L"LINK", [&] {
        seen.push_back({framesNow(), Doc().CommandActive()});
        if (--linksLeft > 0)
            EXPECT_EQ(Doc().SendString(L"LINK\n"), Status::Ok);
    });
    SendOnCommandEnded follower(Doc(), L"LINK");
    AddEditorReactor(&follower);

    InputQueue::Get().Push(TypedText{L"EDIT"});
    const auto problems = RunCommandPromptUntilIdle();
    RemoveEditorReactor(&follower);

    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frames, L"EDIT;");
    for (std::size_t k = 1; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(seen[k].frames, L"LINK;");  // not inside EDIT or the link before
        EXPECT_EQ(seen[k].active, 1);
    }
    EXPECT_EQ(linksLeft, 0);
    EXPECT_EQ(reactor.heard, (Lines{L"start:EDIT", L"end:EDIT", L"start:LINK", L"end:LINK",
                                    L"start:LINK", L"end:LINK", L"start:LINK", L"end:LINK"}));
    EXPECT_FALSE(Doc().HasPendingStrings());
    EXPECT_EQ(Doc().CommandActive(), 0);
}

TEST_F(CommandLoopTest, SentTextAnswersPromptsBeforeQueuedInput)
{
    Lines answers;
    AddCommand(L"ASK2", [&] {
        for (int i = 0; i < 2; ++i)
            if (auto a = Ask())
                answers.push_back(*a);
    });
    // Queued by a script before the text was sent: it must come after the text's answers.
    InputQueue::Get().Push(TypedText{L"from-queue"});
    ASSERT_EQ(Doc().SendString(L"ASK2 \"two words\" plain "), Status::Ok);

    const auto first = StepCommandPrompt();
    EXPECT_FALSE(first.idle);
    EXPECT_EQ(answers, (Lines{L"two words", L"plain"}));
    ASSERT_EQ(InputQueue::Get().Size(), 1u);
    EXPECT_EQ(std::get<TypedText>(*InputQueue::Get().Peek()).text, L"from-queue");
}

TEST_F(CommandLoopTest, EscFirstCancelsTheRunningCommandThenRunsTheText)
{
    bool sawCancelRequest = false;
    AddCommand(L"AFTER", [] {});
    AddCommand(L"LONG", [&] {
        ASSERT_EQ(Doc().SendString(L"\x1b\x1b"
                                   L"AFTER "),
                  Status::Ok);
        sawCancelRequest = IsCommandCancelRequested();
        EXPECT_FALSE(Ask()) << "a prompt after Esc-first answers cancel";
    });

    EXPECT_EQ(RunCommand(L"LONG"), Status::Cancel);
    EXPECT_TRUE(sawCancelRequest);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(reactor.heard, (Lines{L"start:LONG", L"cancel:LONG", L"start:AFTER", L"end:AFTER"}));
}

TEST_F(CommandLoopTest, PlainSentTextDoesNotCancel)
{
    AddCommand(L"AFTER", [] {});
    AddCommand(L"LONG", [&] {
        ASSERT_EQ(Doc().SendString(L"AFTER "), Status::Ok);
        EXPECT_FALSE(IsCommandCancelRequested());
    });
    EXPECT_EQ(RunCommand(L"LONG"), Status::Ok);
}

TEST_F(CommandLoopTest, UnknownWordAtThePromptIsReportedWithItsLine)
{
    InputQueue::Get().Push(TypedText{L"nosuch"}, SourceLine{L"build.scr", 4});

    const auto problems = RunCommandPromptUntilIdle();

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].status, Status::KeyNotFound);
    EXPECT_EQ(problems[0].where.file, L"build.scr");
    EXPECT_EQ(problems[0].where.line, 4);
    EXPECT_TRUE(TranscriptHas(L"Unknown command \"NOSUCH\"."));
    EXPECT_EQ(reactor.heard, (Lines{L"unknown:nosuch"}));
}

TEST_F(CommandLoopTest, ValuesAtThePromptAreToldApartFromUnknownWords)
{
    AddCommand(L"-DASHED", [] {});
    const wchar_t* const values[] = {L"10,20", L"-3", L"@5,0", L".5", L"+2"};
    for (const auto* text : values)
        InputQueue::Get().Push(TypedText{text});
    InputQueue::Get().Push(TypedText{L"-dashed"});

    const auto problems = RunCommandPromptUntilIdle();

    ASSERT_EQ(problems.size(), std::size(values));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        SCOPED_TRACE(ToUtf8(values[i]));
        EXPECT_EQ(problems[i].problem, L"no prompt waits for \"" + std::wstring(values[i]) + L"\"");
    }
    EXPECT_EQ(reactor.heard.back(), L"end:-DASHED") << "a leading '-' still names a command";
}

TEST_F(CommandLoopTest, PromptStepsTakeEachKindOfInput)
{
    auto& queue = InputQueue::Get();
    queue.Push(EnterKey{});
    queue.Push(EscapeKey{});
    queue.Push(CursorMove{});
    queue.Push(PickAtPoint{Point3d(1, 2, 0)}, SourceLine{L"a.scr", 7});
    queue.Push(MessageBoxAnswer{1});

    const auto problems = RunCommandPromptUntilIdle();

    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].problem, L"no prompt waits for a pick");
    EXPECT_EQ(problems[0].where.line, 7);
    EXPECT_EQ(problems[1].problem, L"no prompt waits for a message box answer");
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(StepCommandPrompt().idle);
}

TEST_F(CommandLoopTest, FailuresAreToldAsFailed)
{
    AddCommand(L"THROWS", [] { throw std::runtime_error("broken"); });
    AddCommand(L"GIVESUP", [] { MarkCommandFailed(); });
    EXPECT_EQ(RunCommand(L"THROWS"), Status::Error);
    EXPECT_EQ(RunCommand(L"GIVESUP"), Status::Error);
    EXPECT_EQ(reactor.heard,
              (Lines{L"start:THROWS", L"fail:THROWS", L"start:GIVESUP", L"fail:GIVESUP"}));
    EXPECT_EQ(Doc().CommandActive(), 0);
}

TEST_F(CommandLoopTest, CommandTokensAnswerInOrderAndLeftoversAreDropped)
{
    Lines answers;
    AddCommand(L"ASK1", [&] {
        if (auto a = Ask())
            answers.push_back(*a);
    });
    InputQueue::Get().Push(TypedText{L"script-next"});

    EXPECT_EQ(
        RunCommandTokens(std::vector<std::wstring>{L"ASK1", L"C:\\My Drawings\\a b.dxf", L"extra"}),
        Status::Ok);
    CodedList typed{{rt::kString, std::wstring(L"ASK1")}, {rt::kPoint3d, Point3d(1.5, -2, 0)}};
    EXPECT_EQ(RunCommandTokens(typed), Status::Ok);

    EXPECT_EQ(answers, (Lines{L"C:\\My Drawings\\a b.dxf", L"1.5,-2,0"}));
    ASSERT_EQ(InputQueue::Get().Size(), 1u)
        << "the unused answer is gone, the script's input stays";
    EXPECT_EQ(std::get<TypedText>(*InputQueue::Get().Peek()).text, L"script-next");
    EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{}), Status::InvalidInput);
}

TEST_F(CommandLoopTest, EntersBeforeTheCommandWordAreTakenAtThePrompt)
{
    Lines answers;
    AddCommand(L"ASK1", [&] {
        if (auto a = Ask())
            answers.push_back(*a);
    });
    EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{L"", L"ask1", L"x.dxf"}), Status::Ok);
    CodedList typed{{rt::kString, std::wstring()},
                    {rt::kString, std::wstring(L"ASK1")},
                    {rt::kString, std::wstring(L"y.dxf")}};
    EXPECT_EQ(RunCommandTokens(typed), Status::Ok);
    EXPECT_EQ(answers, (Lines{L"x.dxf", L"y.dxf"}));
    EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{L"", L""}), Status::Ok);
    EXPECT_EQ(reactor.heard, (Lines{L"start:ASK1", L"end:ASK1", L"start:ASK1", L"end:ASK1"}));
}

TEST_F(CommandLoopTest, EscToTheCommandLineCancelsEveryRunningCommand)
{
    EXPECT_FALSE(CancelRunningCommands()) << "nothing runs";
    AddCommand(
        L"INNER", [&] { EXPECT_TRUE(CancelRunningCommands()); }, CommandFlags::Transparent);
    AddCommand(L"OUTER", [&] {
        EXPECT_EQ(RunCommand(L"'INNER"), Status::Cancel);
        EXPECT_TRUE(IsCommandCancelRequested());
    });
    EXPECT_EQ(RunCommand(L"OUTER"), Status::Cancel);
    EXPECT_EQ(reactor.heard,
              (Lines{L"start:OUTER", L"start:INNER", L"cancel:INNER", L"cancel:OUTER"}));
    EXPECT_FALSE(IsCommandCancelRequested());
}

TEST_F(CommandLoopTest, CommandsLockTheirDocumentAutomatically)
{
    LockMode during = LockMode::None;
    Status accessDuring = Status::Error;
    AddCommand(L"EDIT", [&] {
        during = Doc().CurrentLock();
        accessDuring = CheckWriteAccess(Doc().GetDatabase());
    });
    LockMode sessionLock = LockMode::None;
    AddCommand(
        L"SESS", [&] { sessionLock = Doc().CurrentLock(); }, CommandFlags::Session);

    EXPECT_EQ(RunCommand(L"EDIT"), Status::Ok);
    EXPECT_EQ(RunCommand(L"SESS"), Status::Ok);

    EXPECT_EQ(during, LockMode::AutoWrite);
    EXPECT_EQ(accessDuring, Status::Ok);
    EXPECT_EQ(sessionLock, LockMode::NotLocked) << "session commands run unlocked";
    EXPECT_EQ(CheckWriteAccess(Doc().GetDatabase()), Status::LockViolation);
    {
        DocumentLock lock(Doc());
        EXPECT_EQ(lock.status(), Status::Ok);
        EXPECT_EQ(CheckWriteAccess(Doc().GetDatabase()), Status::Ok);
    }
    EXPECT_EQ(CheckWriteAccess(Doc().GetDatabase()), Status::LockViolation);
}

TEST_F(CommandLoopTest, PickFirstSetIsKeptOnlyForCommandsThatUseIt)
{
    const ObjectIdList selection{Doc().GetDatabase().ModelSpaceId()};
    ObjectIdList seen;
    AddCommand(
        L"USES", [&] { seen = Doc().PickFirst(); }, CommandFlags::UsePickSet);
    AddCommand(L"IGNORES", [&] { seen = Doc().PickFirst(); });

    Doc().SetPickFirst(selection);
    EXPECT_EQ(RunCommand(L"USES"), Status::Ok);
    EXPECT_EQ(seen, selection);
    EXPECT_TRUE(Doc().PickFirst().empty()) << "spent by the command";

    Doc().SetPickFirst(selection);
    EXPECT_EQ(RunCommand(L"IGNORES"), Status::Ok);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(std::count(reactor.heard.begin(), reactor.heard.end(), L"pickfirst"), 4);
}

TEST(SplitSentText, SplitsWordsEntersQuotesAndEsc)
{
    const auto events = SplitSentText(L"LINE 0,0  \"a b\"\r\n\x1bZ");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(std::get<TypedText>(events[0]).text, L"LINE");
    EXPECT_EQ(std::get<TypedText>(events[1]).text, L"0,0");
    EXPECT_TRUE(std::holds_alternative<EnterKey>(events[2])) << "a second blank is Enter";
    EXPECT_EQ(std::get<TypedText>(events[3]).text, L"a b");
    EXPECT_TRUE(std::holds_alternative<EscapeKey>(events[4]));
    EXPECT_EQ(std::get<TypedText>(events[5]).text, L"Z");
}

TEST(SplitSentText, QuotedWordsKeepSeparatorsAndDoubledQuotes)
{
    struct Case {
        const wchar_t* sent;
        std::vector<std::wstring> words;
    };
    const Case cases[] = {
        {L"\"say \"\"hi\"\"\" x", {L"say \"hi\"", L"x"}},
        {L"\"\"\"\"", {L"\""}},
        {L"\"a\nERASE ALL\x1b\"", {L"a\nERASE ALL\x1b"}},  // nothing inside quotes acts
        {L"\"\" x", {L"", L"x"}},
        {L"\"open", {L"open"}},  // an unclosed quote ends with the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sent));
        std::vector<std::wstring> words;
        for (const auto& e : SplitSentText(c.sent)) {
            ASSERT_TRUE(std::holds_alternative<TypedText>(e));
            words.push_back(std::get<TypedText>(e).text);
        }
        EXPECT_EQ(words, c.words);
    }
}

// A suite's drawing set-up as a plug-in does it: when a drawing is made it posts a message to a
// window of its own, whose handling sends the start-up text to the current drawing.
class StartUpPoster : public DocumentManagerReactor, public Window {
public:
    static constexpr MessageId kStart = msg::kUser + 7;
    explicit StartUpPoster(std::wstring text) : m_text(std::move(text))
    {
        (void)Create({.text = L"start-up", .style = style::kPopup, .rect = {0, 0, 10, 10}});
        DocumentManager::Get().AddReactor(this);
    }
    ~StartUpPoster() override { DocumentManager::Get().RemoveReactor(this); }
    void OnCreated(Document&) override { (void)Post(Handle(), kStart); }
    LResult OnMessage(Message& m) override
    {
        if (m.id != kStart)
            return Default(m);
        if (Document* doc = DocumentManager::Get().Current())
            (void)doc->SendString(m_text);
        return 0;
    }

private:
    std::wstring m_text;
};

// A new drawing's start-up runs before the input after it, with what it queues in turn; its
// first problem is the step's.
TEST_F(CommandLoopTest, ANewDrawingsStartUpRunsBeforeTheNextInput)
{
    Lines order;
    AddCommand(L"STARTUP", [&] {
        order.push_back(L"start-up");
        (void)QueueExpression(L"(command \"AFTERSTARTUP\")");
    });
    AddCommand(L"AFTERSTARTUP", [&] { order.push_back(L"after start-up"); });
    AddCommand(L"NEXT", [&] { order.push_back(L"next"); });
    const struct {
        const wchar_t* sent;
        Lines order;
        std::wstring problem;
    } cases[] = {
        {L"STARTUP\n", {L"start-up", L"after start-up"}, L""},
        {L"NOSUCH\n", {}, L"the drawing's start-up: unknown command \"NOSUCH\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sent));
        order.clear();
        const StartUpPoster poster(c.sent);
        auto& queue = InputQueue::Get();
        queue.Push(DocumentAction{.verb = DocumentVerb::New}, SourceLine{L"a.scr", 3});
        queue.Push(TypedText{L"NEXT"});
        const PromptStep made = StepCommandPrompt();
        EXPECT_EQ(made.problem, c.problem);
        EXPECT_EQ(made.where.line, 3);
        EXPECT_EQ(order, c.order);
        EXPECT_FALSE(DocumentManager::Get().Current()->HasPendingStrings());
        EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
        Lines all = c.order;
        all.push_back(L"next");
        EXPECT_EQ(order, all);
    }
}

TEST_F(CommandLoopTest, PrintSplitsLinesForTheTranscript)
{
    Print(L"\nCommand: ");
    PrintF(L"%s has %d\nitems\n", L"list", 3);
    EXPECT_EQ(Transcript::Get().Lines(), (Lines{L"Command: ", L"list has 3", L"items"}));
}

}  // namespace
}  // namespace host
