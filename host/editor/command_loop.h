// The command loop: runs commands at the current document's command prompt, nested and
// transparent commands inside them, text queued with Document::SendString, and input events
// from host::InputQueue taken at the command prompt.
#pragma once

#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/export.h"
#include "host/ui/input_events.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Document;

// Runs a command word ("LINE", "_LINE", "'ZOOM", "-LAYER") in the current document, as typed at
// its command prompt. While it runs CMDACTIVE has bit 1, or bit 2 for a transparent command
// inside another; editor reactors hear OnCommandWillStart and then OnCommandEnded, Cancelled or
// Failed with the global name. Returns Ok when it ended; Cancel when it was cancelled; Error when
// it failed (threw, or called MarkCommandFailed); KeyNotFound for an unknown word, after
// printing 'Unknown command "X".' and telling OnUnknownCommand; Refused for a command that is
// not transparent while another runs, or when no document is open (session commands excepted).
HOST_API Status RunCommand(std::wstring_view typed);

// Runs a command synchronously with its answers, from inside a command or at the prompt: the
// first token names the command, each later one answers the next prompt as if typed (a token
// is one answer, blanks included; an empty token is Enter). Empty tokens before the command are
// Enters at the command prompt and do nothing. Answers the command did not take are dropped.
// Results as RunCommand; Ok when there is nothing but Enters; InvalidInput for no tokens.
HOST_API Status RunCommandTokens(const std::vector<std::wstring>& tokens);
// The same with typed values: rt::kString text, rt::kReal/kAngle/kShort/kLong numbers,
// rt::kPoint3d/kPoint2d points ("x,y,z"), rt::kEntityName an entity (answered as a pick of it by
// its handle), rt::kNone an Enter. InvalidInput, running nothing, for an id no longer valid.
HOST_API Status RunCommandTokens(const CodedList& tokens);

// Esc sent to the command line: every command running in the current document is asked to
// stop (IsCommandCancelRequested) and is reported cancelled when it returns. False when no
// command runs.
HOST_API bool CancelRunningCommands();

// For prompts: the innermost running command was cancelled (an Esc answered it) or failed.
// The loop then tells reactors OnCommandCancelled or OnCommandFailed.
HOST_API void MarkCommandCancelled();
HOST_API void MarkCommandFailed();
// For a failure that must stop a script, as a drawing not saved must: marks the command failed
// and makes reason the problem of the prompt step that ran it (PromptStep::problem), which ends
// a script. The command prints its own message for the user. Outside a command (a run that a
// palette's or modeless dialog's button starts at the command prompt) the reason is the problem
// of the step that carried the window action.
HOST_API void FailCommandWithProblem(std::wstring reason);
// The same for input of a script line other than the command's own (a palette action refused
// while the command's drag waits): the step's problem is told at that line.
HOST_API void FailCommandWithProblem(std::wstring reason, SourceLine where);
// For a plug-in's import or export that failed (a file not read, not converted or not written
// whole): the command fails as FailCommandWithProblem makes it, with the problem
// "<file>: <reason>" (reason alone when file is empty), so that a script running it ends and
// hostcad exits with a failure. The plug-in shows the user its own message as before.
HOST_API void ReportExchangeFailed(std::wstring_view file, std::wstring_view reason);
// Whether the innermost command of the current document should stop: Esc-first text was sent
// or a prompt was cancelled. Prompts answer Cancel at once while it is true.
HOST_API bool IsCommandCancelRequested();

// The user-break check of long loops: true when an Esc (the key or an Esc key press meant for
// no particular window) is waiting at the front of the input queue (it is taken, as the user pressed it during the loop) or the running command was asked
// to stop. Other input stays queued for the prompts that follow.
HOST_API bool UserBreak();

// Splits text sent to a command line into input events: each blank or line break ends a word
// (a word becomes TypedText) or, after another separator, is an Enter; "a b" in quotes is one
// word without its quotes, in which "" stands for one quote; U+001B is an Esc.
HOST_API std::vector<InputEvent> SplitSentText(std::wstring_view text);

// Puts events at the front of host::InputQueue, in order, ahead of what is queued.
HOST_API void PushInputFront(std::vector<InputEvent> events);

// Takes the oldest text queued for doc (Document::SendString), echoes it on the command line when
// it was sent with echo, and returns it split into input events; nullopt when none is queued.
// What the command prompt and a running jig do with queued text.
HOST_API std::optional<std::vector<InputEvent>> TakeSentText(Document& doc);

// One step at the command prompt of the current document.
struct PromptStep {
    bool idle = false;  // nothing was waiting: no queued text, no input event
    Status status = Status::Ok;
    SourceLine where{};      // the script line the input came from, when known
    std::wstring problem{};  // empty when the input was taken as it should be
};

// Takes the next input at the command prompt and acts on it. Expressions queued for the current
// document (QueueExpression) run first, one a step; then queued text of the current document
// (then text of other documents sent with wrapUpInactive), then the input queue: a TypedText
// names a command (RunCommand); Enter and Esc do nothing; a DocumentAction opens, creates, saves,
// closes or activates a drawing (an open or a new drawing then delivers the messages posted
// meanwhile and runs the expressions and text they and the opening queued for the drawing, before
// the next input; their first problem is the step's); a ClockAdvance moves the host clock and
// delivers what is posted and the timers that came due; a UiAction goes to the modeless dialog or
// palette it names (ActOnModelessDialog); mouse input and keys go to windows as messages. Anything
// else, an unknown command (queued expressions included), a window action that no shown window
// takes or whose control refuses, and a failed document action are problems
// ("unknown command \"X\"", "no prompt waits for a point", "no prompt waits for a window
// action", "dialog \"Tools\": no control 1001"). Idle when a command is running in the current
// document: its prompts own the input then.
HOST_API PromptStep StepCommandPrompt();
// Steps until idle; the steps that had a problem, in order.
HOST_API std::vector<PromptStep> RunCommandPromptUntilIdle();

}  // namespace host
