// Queued expressions: the command-call form and its refusals, when a queued command runs, what
// editor reactors hear, and SCRIPT running a command script through the input queue.
#include "host/editor/expressions.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/editor/command_loop.h"
#include "host/editor/tests/document_fixture.h"

#include <filesystem>

namespace host {
namespace {

using Tokens = std::vector<std::wstring>;
using Lines = std::vector<std::wstring>;

// Also writes down the expression calls.
class ExpressionReactor : public testing::RecordingEditorReactor {
public:
    void OnLispWillStart(std::wstring_view first) override
    {
        heard.push_back(L"lisp:" + std::wstring(first));
    }
    void OnLispEnded() override { heard.push_back(L"lispend"); }
    void OnLispCancelled() override { heard.push_back(L"lispcancel"); }
};

class ExpressionTest : public testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RemoveEditorReactor(&reactor);
        AddEditorReactor(&expressions);
    }
    void TearDown() override
    {
        RemoveEditorReactor(&expressions);
        DocumentFixture::TearDown();
    }

    // A command that writes down the words it is given up to an Enter (taken) or an empty queue.
    void AddRecordingCommand(const wchar_t* name)
    {
        AddCommand(name, [this, name] {
            std::wstring line = name;
            for (;;) {
                const InputEvent* next = InputQueue::Get().Peek();
                if (next == nullptr || !std::holds_alternative<TypedText>(*next)) {
                    if (next != nullptr && std::holds_alternative<EnterKey>(*next))
                        (void)InputQueue::Get().Take();
                    break;
                }
                line += L" " + std::get<TypedText>(*InputQueue::Get().Take()).text;
            }
            ran.push_back(line);
        });
    }

    static std::filesystem::path ScriptDir(const char* test)
    {
        auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "expressions" / test;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    ExpressionReactor expressions;
    Lines ran;
};

TEST(CommandExpression, ReadsTheCommandCallWithStringArguments)
{
    struct Case {
        const wchar_t* text;
        Tokens tokens;
    };
    const Case cases[] = {
        {L"(command \"KX_MAIN_AWAKU\")", {L"KX_MAIN_AWAKU"}},
        {L"  ( COMMAND  \"_script\"\n \"C:/a b/LayerInit.scr\" )  ", {L"_script", L"C:/a b/LayerInit.scr"}},
        {L"(command \"LAYER\" \"\" \"say \\\"hi\\\"\" \"a\\\\b\")", {L"LAYER", L"", L"say \"hi\"", L"a\\b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        auto tokens = ParseCommandExpression(c.text);
        ASSERT_TRUE(tokens) << ToUtf8(tokens.error().message);
        EXPECT_EQ(*tokens, c.tokens);
    }
}

TEST(CommandExpression, RefusesEveryOtherFormSayingWhy)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"(load \"x.lsp\")", L"only \"command\" is understood, not \"load\""},
        {L"(command \"LINE\" 0 0)", L"expected a string in double quotes at character 17"},
        {L"(command \"LINE\" (list 1 2))", L"expected a string in double quotes at character 17"},
        {L"(command \"LINE\"", L"expected \")\" at character 16"},
        {L"(command \"LINE)", L"a string without its closing quote"},
        {L"(command \"A\\q\")", L"unknown escape \"\\q\" in a string"},
        {L"(command)", L"no command name"},
        {L"(command \"\")", L"no command name"},
        {L"(command \"A\") (command \"B\")", L"text after the closing \")\""},
        {L"command \"A\"", L"expected \"(\" at character 1"},
        {L"", L"expected \"(\" at character 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        auto tokens = ParseCommandExpression(c.text);
        ASSERT_FALSE(tokens);
        EXPECT_EQ(tokens.error().status, Status::InvalidInput);
        EXPECT_EQ(tokens.error().message, c.message);
    }
}

TEST_F(ExpressionTest, RefusedExpressionSaysSoAndQueuesNothing)
{
    EXPECT_EQ(QueueExpression(L"(setq a \"x\")"), Status::Error);
    EXPECT_TRUE(TranscriptHas(
        L"Expression refused: (setq a \"x\"): only \"command\" is understood, not \"setq\"; "
        L"the host runs only (command \"NAME\" \"arg\" ...) with string arguments and "
        L"(load \"file\")."));
    EXPECT_EQ(QueueExpression(L"(load \"a.lsp\" \"b.lsp\")"), Status::Error);
    EXPECT_TRUE(TranscriptHas(
        L"Expression refused: (load \"a.lsp\" \"b.lsp\"): \"load\" takes one file name; "
        L"the host runs only (command \"NAME\" \"arg\" ...) with string arguments and "
        L"(load \"file\")."));
    EXPECT_TRUE(QueuedExpressions(Doc()).empty());
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_TRUE(expressions.heard.empty());
}

TEST(LoadExpression, ReadsOneFileNameAndRefusesEveryOtherForm)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* file;     // null: refused
        const wchar_t* message;  // why, when refused
    };
    const Case cases[] = {
        {L"(load \"C:/kx/Addin/a b.lsp\")", L"C:/kx/Addin/a b.lsp", nullptr},
        {L" ( LOAD \"x\\\"y.lsp\" ) ", L"x\"y.lsp", nullptr},
        {L"(load)", nullptr, L"\"load\" takes one file name"},
        {L"(load \"\")", nullptr, L"\"load\" takes one file name"},
        {L"(load \"a\" \"b\")", nullptr, L"\"load\" takes one file name"},
        {L"(load a)", nullptr, L"expected a string in double quotes at character 7"},
        {L"(command \"A\")", nullptr, L"not a call of \"load\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        auto file = ParseLoadExpression(c.text);
        if (c.file != nullptr) {
            ASSERT_TRUE(file) << ToUtf8(file.error().message);
            EXPECT_EQ(*file, c.file);
        } else {
            ASSERT_FALSE(file);
            EXPECT_EQ(file.error().message, c.message);
        }
    }
}

TEST_F(ExpressionTest, LoadRecordsAnExistingFileInOrderWithCommandsAndFailsOnAMissingOne)
{
    AddRecordingCommand(L"LATER");
    const auto dir = ScriptDir("load") / "a folder";
    std::filesystem::create_directories(dir);
    const auto lisp = dir / "say \"hi\".lsp";
    ASSERT_EQ(WriteTextFile(lisp, L"(princ)\n", TextEncoding::Utf8), Status::Ok);
    const std::wstring file = PathToText(lisp);
    const std::wstring missing = PathToText(dir / "missing.lsp");

    ASSERT_EQ(QueueLoadFile(file), Status::Ok);
    ASSERT_EQ(QueueExpression(L"(command \"LATER\")"), Status::Ok);
    ASSERT_EQ(QueueLoadFile(missing), Status::Ok);
    EXPECT_EQ(QueueLoadFile(L""), Status::InvalidInput);
    const auto problems = RunCommandPromptUntilIdle();

    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(LoadedLispFiles(), (Lines{file}));
    EXPECT_TRUE(TranscriptHas(L"LOAD failed: \"" + missing + L"\""));
    std::wstring shown = file;
    ReplaceAll(shown, L"\"", L"\\\"");
    EXPECT_EQ(expressions.heard,
              (Lines{L"lisp:(load \"" + shown + L"\")", L"lispend", L"lisp:(command \"LATER\")",
                     L"start:LATER", L"end:LATER", L"lispend", L"lisp:(load \"" + missing + L"\")",
                     L"lispcancel"}));
}

TEST_F(ExpressionTest, QueuedCommandRunsAfterTheRunningCommandWithReactorCalls)
{
    AddRecordingCommand(L"LATER");
    AddCommand(L"NOW", [this] {
        // "" answers Enter, which ends LATER before the input typed after NOW.
        ASSERT_EQ(QueueExpression(L"(command \"LATER\" \"a b\" \"c\" \"\")"), Status::Ok);
        ASSERT_EQ(QueueCommandTokens({L"LATER", L"d\"e", L""}), Status::Ok);
        EXPECT_EQ(QueuedExpressions(Doc()), (Lines{L"(command \"LATER\" \"a b\" \"c\" \"\")",
                                                   L"(command \"LATER\" \"d\\\"e\" \"\")"}));
        ran.push_back(L"NOW");
    });

    InputQueue::Get().Push(TypedText{L"NOW"});
    InputQueue::Get().Push(TypedText{L"NOW"});  // typed input waits for the queued expressions
    const auto problems = RunCommandPromptUntilIdle();

    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ran, (Lines{L"NOW", L"LATER a b c", L"LATER d\"e", L"NOW", L"LATER a b c",
                          L"LATER d\"e"}));
    const Lines firstRound{L"start:NOW",
                           L"end:NOW",
                           L"lisp:(command \"LATER\" \"a b\" \"c\" \"\")",
                           L"start:LATER",
                           L"end:LATER",
                           L"lispend",
                           L"lisp:(command \"LATER\" \"d\\\"e\" \"\")",
                           L"start:LATER",
                           L"end:LATER",
                           L"lispend"};
    ASSERT_EQ(expressions.heard.size(), 2 * firstRound.size());
    EXPECT_EQ(Lines(expressions.heard.begin(), expressions.heard.begin() + 10), firstRound);
    EXPECT_TRUE(QueuedExpressions(Doc()).empty());
}

TEST_F(ExpressionTest, FailedOrUnknownCommandEndsTheExpressionCancelled)
{
    AddCommand(L"BROKEN", [] { MarkCommandFailed(); });
    ASSERT_EQ(QueueExpression(L"(command \"BROKEN\")"), Status::Ok);
    ASSERT_EQ(QueueExpression(L"(command \"NOSUCH\")"), Status::Ok);

    const auto problems = RunCommandPromptUntilIdle();

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"a queued expression names an unknown command");
    EXPECT_EQ(expressions.heard,
              (Lines{L"lisp:(command \"BROKEN\")", L"start:BROKEN", L"fail:BROKEN", L"lispcancel",
                     L"lisp:(command \"NOSUCH\")", L"unknown:NOSUCH", L"lispcancel"}));
}

TEST_F(ExpressionTest, NothingIsQueuedWithoutADrawingAndAClosedDrawingDropsItsQueue)
{
    AddRecordingCommand(L"LATER");
    ASSERT_EQ(QueueExpression(L"(command \"LATER\")"), Status::Ok);
    ASSERT_EQ(DocumentManager::Get().Close(Doc(), true), Status::Ok);

    EXPECT_EQ(QueueExpression(L"(command \"LATER\")"), Status::Refused);
    EXPECT_TRUE(TranscriptHas(L"No drawing is open to run (command \"LATER\")."));
    EXPECT_EQ(QueueCommandTokens({}), Status::InvalidInput);

    ASSERT_TRUE(DocumentManager::Get().New());
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_TRUE(ran.empty());
}

TEST_F(ExpressionTest, ScriptRunsTheFileAsTypedWordsWithThePathAsOneAnswer)
{
    AddRecordingCommand(L"FIRST");
    AddRecordingCommand(L"SECOND");
    const auto dir = ScriptDir("runs") / "a folder";
    std::filesystem::create_directories(dir);
    const auto script = dir / "Layer Init.scr";
    ASSERT_EQ(WriteTextFile(script, L"FIRST one \"two words\"\r\n\r\nSECOND three\n",
                            TextEncoding::Utf8),
              Status::Ok);

    ASSERT_EQ(QueueCommandTokens({L"_SCRIPT", PathToText(script)}), Status::Ok);
    const auto problems = RunCommandPromptUntilIdle();

    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ran, (Lines{L"FIRST one two words", L"SECOND three"}));
    EXPECT_EQ(expressions.heard[1], L"start:SCRIPT");
    EXPECT_EQ(expressions.heard[2], L"end:SCRIPT");
}

TEST_F(ExpressionTest, ScriptProblemsNameTheScriptLineAndAMissingFileFails)
{
    const auto dir = ScriptDir("problems");
    const auto script = dir / "bad.scr";
    ASSERT_EQ(WriteTextFile(script, L"\nNOSUCH\n", TextEncoding::Utf8), Status::Ok);

    InputQueue::Get().Push(TypedText{L"SCRIPT"});
    InputQueue::Get().Push(TypedText{PathToText(script)});
    auto problems = RunCommandPromptUntilIdle();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"unknown command \"NOSUCH\"");
    EXPECT_EQ(problems[0].where.file, L"bad.scr");
    EXPECT_EQ(problems[0].where.line, 2);

    const std::wstring missing = PathToText(dir / "missing.scr");
    EXPECT_EQ(RunCommandTokens(Tokens{L"SCRIPT", missing}), Status::Error);
    EXPECT_TRUE(TranscriptHas(L"Script file not found: " + missing));
}

}  // namespace
}  // namespace host
