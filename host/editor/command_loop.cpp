// The command loop: command frames with CMDACTIVE bits, locks and reactors; queued text; the
// command prompt's handling of input events.
#include "host/editor/command_loop.h"

#include "host/editor/lisp_functions.h"

#include "host/base/file_check_rounds.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/expressions.h"
#include "host/editor/plugin.h"
#include "host/editor/selection.h"
#include "host/ui/clock.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/window_actions.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <exception>
#include <type_traits>

namespace host {

namespace {

template <class F>
void Tell(F&& f)
{
    detail::ForEachEditorReactor(std::forward<F>(f));
}

Document* CurrentDocument()
{
    return DocumentManager::Get().Current();
}

// Runs one command word. nestedByCaller: started by a running command (RunCommandTokens), which
// may start any command; otherwise as typed, where only transparent commands may interrupt.
Status RunWord(const CommandWord& word, bool nestedByCaller)
{
    const CommandSpec* found = CommandStack::Get().Lookup(word.name, word.globalOnly);
    if (found == nullptr) {
        Print(Format(L"Unknown command \"%s\".", ToUpperWide(word.name)));
        Tell([&](EditorReactor& r) { r.OnUnknownCommand(word.name); });
        return Status::KeyNotFound;
    }
    const CommandSpec spec = *found;  // a copy: the stack may change while the command runs
    const bool session = HasFlag(spec.flags, CommandFlags::Session);
    const bool transparentOk = HasFlag(spec.flags, CommandFlags::Transparent);
    Document* doc = CurrentDocument();
    if (doc == nullptr && !session) {
        Print(L"No drawing is open.");
        return Status::Refused;
    }
    const bool nested = doc != nullptr && !doc->Frames().empty();
    if (nested && !nestedByCaller && !transparentOk) {
        Print(L"That command cannot run inside another command.");
        return Status::Refused;
    }
    const int bits = nested && transparentOk ? cmdactive::kTransparent : cmdactive::kCommand;

    std::size_t frameIndex = 0;
    if (doc != nullptr) {
        if (!nested && !HasFlag(spec.flags, CommandFlags::UsePickSet))
            doc->SetPickFirst({});  // a command that does not take the selection drops it
        doc->Frames().push_back(Document::Frame{spec.globalName, bits});
        frameIndex = doc->Frames().size() - 1;
        if (!session)
            DocumentManager::Get().PushLock(*doc, LockMode::AutoWrite, spec.globalName);
        // What a command typed at the prompt changes is undone as one step.
        if (!nested)
            BeginUndoStep(doc->GetDatabase());
    }
    // Files looked at while the command runs are looked at once, until the host changes one.
    BeginFileCheckRound();
    Tell([&](EditorReactor& r) { r.OnCommandWillStart(spec.globalName); });

    bool threw = false;
    try {
        const detail::ServingModule serving(spec.owner);
        spec.run();
    } catch (const std::exception& e) {
        threw = true;
        LogLine(Format(L"command %s failed: %S", spec.globalName, e.what()));
    } catch (...) {
        threw = true;
        LogLine(Format(L"command %s failed", spec.globalName));
    }

    EndFileCheckRound();
    Status result = threw ? Status::Error : Status::Ok;
    if (doc != nullptr) {
        const Document::Frame frame = doc->Frames()[frameIndex];
        doc->Frames().resize(frameIndex);
        if (frame.failed)
            result = Status::Error;
        else if (frame.cancelled && result == Status::Ok)
            result = Status::Cancel;
    }
    if (result == Status::Ok)
        Tell([&](EditorReactor& r) { r.OnCommandEnded(spec.globalName); });
    else if (result == Status::Cancel)
        Tell([&](EditorReactor& r) { r.OnCommandCancelled(spec.globalName); });
    else
        Tell([&](EditorReactor& r) { r.OnCommandFailed(spec.globalName); });
    if (doc != nullptr) {
        if (!session)
            DocumentManager::Get().PopLock(*doc, spec.globalName);
        // The plug-ins' replies to an undo command end with it: what is changed afterwards, as
        // by a palette between commands, is the user's own again.
        if (!nested)
            EndUndoFollowUp(doc->GetDatabase());
        // The selection a command used is spent unless the command keeps it for redrawing.
        if (!nested && HasFlag(spec.flags, CommandFlags::UsePickSet) &&
            !HasFlag(spec.flags, CommandFlags::Redraw))
            doc->SetPickFirst({});
    }
    return result;
}

Status RunWithAnswers(std::wstring_view command, std::vector<InputEvent> answers)
{
    // The answers carry an owner token of their own, so that those the command did not take can
    // be told apart from input the command itself put at the front (OPEN's drawing switch, say).
    auto& queue = InputQueue::Get();
    const InputQueue::Owner owner = queue.NewOwner();
    queue.PushFront(std::move(answers), SourceLine{}, owner);
    const Status status = RunWord(ParseCommandWord(command), true);
    // Answers the command did not take were meant for it only.
    (void)queue.DropOwnedBy(owner);
    return status;
}

std::wstring NumberText(double value)
{
    return Format(L"%.15g", value);
}

std::wstring PointText(const Point3d& p)
{
    return NumberText(p.x) + L"," + NumberText(p.y) + L"," + NumberText(p.z);
}

}  // namespace

Status RunCommand(std::wstring_view typed)
{
    return RunWord(ParseCommandWord(typed), false);
}

Status RunCommandTokens(const std::vector<std::wstring>& tokens)
{
    if (tokens.empty())
        return Status::InvalidInput;
    std::size_t first = 0;
    while (first < tokens.size() && tokens[first].empty())
        ++first;  // Enter at the command prompt
    if (first == tokens.size())
        return Status::Ok;
    std::vector<InputEvent> answers;
    for (std::size_t i = first + 1; i < tokens.size(); ++i) {
        if (tokens[i].empty())
            answers.emplace_back(EnterKey{});
        else
            answers.emplace_back(TypedText{tokens[i]});
    }
    return RunWithAnswers(tokens[first], std::move(answers));
}

Status RunCommandTokens(const CodedList& tokens)
{
    if (tokens.empty())
        return Status::InvalidInput;
    const auto isEnter = [](const CodedValue& t) {
        const auto text = TextOf(t.value);
        return t.code == rt::kNone || std::holds_alternative<std::monostate>(t.value) ||
               (text && text->empty());
    };
    std::size_t first = 0;
    while (first < tokens.size() && isEnter(tokens[first]))
        ++first;  // Enter at the command prompt
    if (first == tokens.size())
        return Status::Ok;
    const auto name = TextOf(tokens[first].value);
    if (!name)
        return Status::InvalidInput;
    std::vector<InputEvent> answers;
    for (std::size_t i = first + 1; i < tokens.size(); ++i) {
        const auto& token = tokens[i];
        if (token.code == rt::kNone || std::holds_alternative<std::monostate>(token.value)) {
            answers.emplace_back(EnterKey{});
        } else if (const auto id = IdOf(token.value)) {
            // an entity name answers as a pick of that entity does
            if (!id->IsValid())
                return Status::InvalidInput;
            answers.emplace_back(PickByHandle{{id->GetHandle().ToText()}});
        } else if (const auto point = PointOf(token.value)) {
            answers.emplace_back(TypedText{PointText(*point)});
        } else if (const auto text = TextOf(token.value)) {
            answers.emplace_back(text->empty() ? InputEvent(EnterKey{})
                                               : InputEvent(TypedText{*text}));
        } else if (const auto whole = IntOf(token.value)) {
            answers.emplace_back(TypedText{Format(L"%d", *whole)});
        } else if (const auto real = RealOf(token.value)) {
            answers.emplace_back(TypedText{NumberText(*real)});
        } else {
            return Status::InvalidInput;
        }
    }
    return RunWithAnswers(*name, std::move(answers));
}

bool CancelRunningCommands()
{
    Document* doc = CurrentDocument();
    if (doc == nullptr || doc->Frames().empty())
        return false;
    for (auto& frame : doc->Frames())
        frame.cancelled = true;
    return true;
}

void MarkCommandCancelled()
{
    if (Document* doc = CurrentDocument(); doc != nullptr && !doc->Frames().empty())
        doc->Frames().back().cancelled = true;
}

void MarkCommandFailed()
{
    if (Document* doc = CurrentDocument(); doc != nullptr && !doc->Frames().empty())
        doc->Frames().back().failed = true;
}

namespace {

// The problem a command raised for the prompt step running it; main thread only.
std::wstring& PendingCommandProblem()
{
    static std::wstring problem;
    return problem;
}

// The script line of the pending problem when it is not the command's own; main thread only.
std::optional<SourceLine>& PendingCommandProblemLine()
{
    static std::optional<SourceLine> where;
    return where;
}

// The step's problem, unless it has one already, from what the command raised; cleared.
void TakeCommandProblem(PromptStep& step)
{
    std::wstring& pending = PendingCommandProblem();
    std::optional<SourceLine>& line = PendingCommandProblemLine();
    if (step.problem.empty() && !pending.empty()) {
        step.problem = std::move(pending);
        if (line)
            step.where = *line;
    }
    pending.clear();
    line.reset();
}

}  // namespace

void FailCommandWithProblem(std::wstring reason)
{
    MarkCommandFailed();
    if (PendingCommandProblem().empty())
        PendingCommandProblem() = std::move(reason);
}

void FailCommandWithProblem(std::wstring reason, SourceLine where)
{
    const bool first = PendingCommandProblem().empty();
    FailCommandWithProblem(std::move(reason));
    if (first)
        PendingCommandProblemLine() = std::move(where);
}

void ReportExchangeFailed(std::wstring_view file, std::wstring_view reason)
{
    std::wstring problem(file);
    if (!problem.empty())
        problem += L": ";
    problem += reason.empty() ? std::wstring_view(L"failed") : reason;
    FailCommandWithProblem(std::move(problem));
}

bool IsCommandCancelRequested()
{
    Document* doc = CurrentDocument();
    return doc != nullptr && !doc->Frames().empty() && doc->Frames().back().cancelled;
}

bool UserBreak()
{
    auto& queue = InputQueue::Get();
    const InputEvent* next = queue.Peek();
    const auto* key = next != nullptr ? std::get_if<KeyPress>(next) : nullptr;
    const bool escape = (next != nullptr && std::holds_alternative<EscapeKey>(*next)) ||
                        (key != nullptr && key->virtualKey == 0x1B && key->window.empty());
    if (escape) {
        (void)queue.Take();
        return true;
    }
    return IsCommandCancelRequested();
}

std::vector<InputEvent> SplitSentText(std::wstring_view text)
{
    std::vector<InputEvent> events;
    std::wstring word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (quoted) {
            if (c != L'"')
                word += c;
            else if (i + 1 < text.size() && text[i + 1] == L'"')
                word += text[++i];  // a doubled quote inside quotes is one quote
            else
                quoted = false;
            continue;
        }
        if (c == L'"') {
            quoted = true;
            inWord = true;
        } else if (c == L' ' || c == L'\n' || c == L'\r' || c == L'\t') {
            if (c == L'\r')
                continue;  // "\r\n" is one line break
            if (inWord)
                events.emplace_back(TypedText{word});
            else
                events.emplace_back(EnterKey{});
            word.clear();
            inWord = false;
        } else if (c == L'\x1b') {
            if (inWord)
                events.emplace_back(TypedText{word});
            word.clear();
            inWord = false;
            events.emplace_back(EscapeKey{});
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        events.emplace_back(TypedText{word});
    return events;
}

void PushInputFront(std::vector<InputEvent> events)
{
    InputQueue::Get().PushFront(std::move(events), SourceLine{});
}

namespace {

// A number, point or relative point typed where a command name was expected.
bool LooksLikeValue(std::wstring_view text)
{
    const auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    if (text.empty())
        return false;
    const wchar_t c = text.front();
    if (digit(c) || c == L'.' || c == L'@' || c == L'<')
        return true;
    return (c == L'-' || c == L'+') && text.size() > 1 && (digit(text[1]) || text[1] == L'.');
}

const wchar_t* KindName(const InputEvent& event)
{
    return std::visit(
        [](const auto& e) -> const wchar_t* {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, PickByHandle> || std::is_same_v<T, PickAtPoint>)
                return L"a pick";
            else if constexpr (std::is_same_v<T, AreaSelection>)
                return L"a selection";
            else if constexpr (std::is_same_v<T, MouseAction>)
                return L"a click";
            else if constexpr (std::is_same_v<T, KeyPress>)
                return L"a key";
            else if constexpr (std::is_same_v<T, UiAction>)
                return L"a window action";
            else if constexpr (std::is_same_v<T, MenuAnswer>)
                return L"a menu answer";
            else if constexpr (std::is_same_v<T, MessageBoxAnswer>)
                return L"a message box answer";
            else if constexpr (std::is_same_v<T, FileDialogAnswer>)
                return L"a file dialog answer";
            else if constexpr (std::is_same_v<T, ColorAnswer>)
                return L"a colour answer";
            else if constexpr (std::is_same_v<T, FontAnswer>)
                return L"a font answer";
            else if constexpr (std::is_same_v<T, CommandMenuChoice>)
                return L"a command menu item (no command runs)";
            else
                return L"this input";
        },
        event);
}

Document* FindDocument(const DocumentAction& action)
{
    const auto all = DocumentManager::Get().All();
    if (action.path.empty()) {
        const int index = action.index - 1;  // documents count from 1, in the order opened
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    for (Document* doc : all)
        if (CompareCaseless(doc->Title(), action.path) == 0 ||
            CompareCaseless(doc->FileName(), action.path) == 0)
            return doc;
    return nullptr;
}

bool HasQueuedWork(Document& doc)
{
    return doc.HasPendingStrings() || !QueuedExpressions(doc).empty();
}

// What opening the drawing set going runs now, at its command prompt, before the input that
// follows: messages posted meanwhile (a plug-in's set-up posts one that sends its start-up
// command), then the expressions and text queued for the drawing, with what they queue in turn.
// A user sees the drawing open and its start-up run before the prompt is free. The first
// problem, or empty.
std::wstring RunStartUp(Document& doc)
{
    auto& manager = DocumentManager::Get();
    std::wstring problem;
    for (;;) {
        (void)DispatchPosted();
        if (manager.Current() != &doc || !doc.Frames().empty() || !HasQueuedWork(doc))
            return problem;
        PromptStep step = StepCommandPrompt();
        if (problem.empty())
            problem = std::move(step.problem);
    }
}

std::wstring StartUpProblem(Document& doc)
{
    const std::wstring problem = RunStartUp(doc);
    return problem.empty() ? std::wstring() : L"the drawing's start-up: " + problem;
}

std::wstring RunDocumentAction(const DocumentAction& action)
{
    auto& manager = DocumentManager::Get();
    Document* current = manager.Current();
    switch (action.verb) {
        case DocumentVerb::Open: {
            auto opened = manager.Open(NormalizePath(action.path));
            if (!opened)
                return opened.error().message;
            return StartUpProblem(**opened);
        }
        case DocumentVerb::New: {
            auto made = manager.New(action.path.empty() ? std::filesystem::path()
                                                        : NormalizePath(action.path));
            if (!made)
                return made.error().message;
            return StartUpProblem(**made);
        }
        case DocumentVerb::Save: {
            if (current == nullptr)
                return L"no drawing is open";
            if (action.copy) {
                const auto written = manager.SaveCopy(*current, NormalizePath(action.path));
                return written ? std::wstring()
                               : L"the copy was not saved: " + written.error().message;
            }
            auto saved = action.path.empty() ? manager.Save(*current)
                                             : manager.SaveAs(*current, NormalizePath(action.path));
            return saved ? std::wstring() : L"the drawing was not saved: " + saved.error().message;
        }
        case DocumentVerb::Close: {
            if (current == nullptr)
                return L"no drawing is open";
            std::wstring reason;
            const Status status = manager.Close(*current, action.discard, &reason);
            if (status == Status::Ok)
                return {};
            return reason.empty() ? Format(L"the drawing was not closed (%d)", status)
                                  : L"the drawing was not closed: " + reason;
        }
        case DocumentVerb::Activate: {
            Document* doc = FindDocument(action);
            if (doc == nullptr)
                return L"no such drawing is open";
            return manager.Activate(*doc) == Status::Ok ? std::wstring()
                                                        : L"the drawing could not be activated";
        }
    }
    return {};
}

// Adds the (outermost) entity a pick names to the current drawing's pick-first set; the problem,
// or empty.
std::wstring AddToPickFirst(const PickByHandle& pick)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return L"no drawing is open";
    if (pick.handles.empty())
        return L"no prompt waits for a pick";
    const auto handle = Handle::FromText(pick.handles.front());
    const auto id = handle ? doc->GetDatabase().IdFromHandle(*handle) : Result<ObjectId>(Status::KeyNotFound);
    if (!id || id->IsErased())
        return Format(L"no entity has the handle %s", pick.handles.front());
    ObjectIdList picked = doc->PickFirst();
    if (std::find(picked.begin(), picked.end(), *id) == picked.end())
        picked.push_back(*id);
    doc->SetPickFirst(picked);
    return {};
}

// Adds the entities a window or crossing at the command prompt takes to the pick-first set, as
// a user's window drawn before a command; the problem, or empty.
std::wstring AddAreaToPickFirst(const AreaSelection& area)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return L"no drawing is open";
    if (area.kind == AreaKind::Fence || area.points.size() != 2)
        return L"no prompt waits for a fence";
    auto taken = SelectionSet::Select(area.kind == AreaKind::Window ? L"W" : L"C", nullptr,
                                      &area.points[0], &area.points[1]);
    ObjectIdList picked = doc->PickFirst();
    if (taken)
        for (const ObjectId id : taken->Ids())
            if (std::find(picked.begin(), picked.end(), id) == picked.end())
                picked.push_back(id);
    doc->SetPickFirst(picked);
    return {};
}

PromptStep TakeInput()
{
    auto& queue = InputQueue::Get();
    PromptStep step;
    if (queue.IsEmpty()) {
        step.idle = true;
        return step;
    }
    step.where = *queue.PeekWhere();
    const InputEvent event = *queue.Take();
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, TypedText>) {
                if (e.text.empty())
                    return;  // an empty word is an Enter
                PendingCommandProblem().clear();
                PendingCommandProblemLine().reset();
                if (const std::wstring call = LispCallName(e.text); !call.empty()) {
                    // A call of a LISP function a plug-in defined for this drawing.
                    step.status = RunLispCall(e.text);
                    if (step.status == Status::KeyNotFound) {
                        Print(Format(L"; error: no function definition: %s", ToUpperWide(call)));
                        step.status = Status::Error;
                        step.problem = Format(L"no LISP function \"%s\" is defined", call);
                    }
                    return;
                }
                step.status = RunCommand(e.text);
                TakeCommandProblem(step);
                if (step.status == Status::KeyNotFound)
                    step.problem = Format(LooksLikeValue(e.text) ? L"no prompt waits for \"%s\""
                                                                 : L"unknown command \"%s\"",
                                          e.text);
                else if (step.status == Status::Refused)
                    step.problem = Format(L"the command \"%s\" cannot run here", e.text);
            } else if constexpr (std::is_same_v<T, EnterKey> || std::is_same_v<T, EscapeKey>) {
                // Nothing to end or cancel at the command prompt.
            } else if constexpr (std::is_same_v<T, CursorMove> || std::is_same_v<T, MouseAction>) {
                // No prompt takes it: it goes to the window under the cursor as mouse messages.
                if (!PostQueuedMouse(event) && std::is_same_v<T, MouseAction>) {
                    step.status = Status::Error;
                    step.problem = L"no window under the click";
                } else if constexpr (std::is_same_v<T, MouseAction>) {
                    // The window-message filters and the window take the click before the next
                    // input, as when a user clicks.
                    (void)DispatchPosted();
                }
            } else if constexpr (std::is_same_v<T, KeyPress>) {
                if (!PostKeyPress(e)) {
                    step.status = Status::Error;
                    step.problem = e.window.empty()
                                       ? std::wstring(L"no window has the focus for the key")
                                       : Format(L"no window \"%s\" for the key", e.window);
                } else {
                    // The window handles the key before the next input, as when a user types.
                    (void)DispatchPosted();
                }
            } else if constexpr (std::is_same_v<T, PickByHandle>) {
                // At the command prompt a pick adds the entity to the pick-first set, as a click
                // on it does, for the next command that takes the selection.
                step.problem = AddToPickFirst(e);
                if (!step.problem.empty())
                    step.status = Status::Error;
            } else if constexpr (std::is_same_v<T, AreaSelection>) {
                step.problem = AddAreaToPickFirst(e);
                if (!step.problem.empty())
                    step.status = Status::Error;
            } else if constexpr (std::is_same_v<T, UiAction>) {
                // No modal dialog waited for it: it goes to a modeless dialog or palette shown,
                // else to a plug-in's own window of that caption (a viewer's toolbar).
                std::wstring refused;
                PendingCommandProblem().clear();
                PendingCommandProblemLine().reset();
                Status acted = ActOnModelessDialog(e, &refused);
                if (acted == Status::KeyNotFound)
                    acted = ActOnShownWindow(e, &refused);
                if (acted == Status::KeyNotFound) {
                    step.status = Status::Error;
                    step.problem = Format(L"no prompt waits for %s", KindName(event));
                } else if (acted != Status::Ok) {
                    step.status = Status::Error;
                    step.problem = std::move(refused);
                }
                // A run the button started outside any command may have failed the step.
                TakeCommandProblem(step);
                if (!step.problem.empty())
                    step.status = Status::Error;
            } else if constexpr (std::is_same_v<T, ClockAdvance>) {
                // While the prompt waits the message loop runs: what commands left posted (a
                // palette's button press, an activation) is delivered, then the timers that came
                // due in the wait.
                AdvanceClock(e.ms);
                (void)DispatchPosted();
                (void)DispatchDueTimers();
            } else if constexpr (std::is_same_v<T, DocumentAction>) {
                step.problem = RunDocumentAction(e);
                if (!step.problem.empty())
                    step.status = Status::Error;
            } else {
                step.status = Status::Error;
                step.problem = Format(L"no prompt waits for %s", KindName(event));
            }
        },
        event);
    return step;
}

}  // namespace

PromptStep StepCommandPrompt()
{
    auto& manager = DocumentManager::Get();
    Document* doc = manager.Current();
    if (doc != nullptr && !doc->Frames().empty())
        return PromptStep{true};
    if (doc != nullptr) {
        PromptStep step;
        PendingCommandProblem().clear();
        PendingCommandProblemLine().reset();
        if (detail::RunQueuedExpression(*doc, step.status)) {
            // The command said what went wrong; an unknown one is a problem like a typed one.
            if (step.status == Status::KeyNotFound)
                step.problem = L"a queued expression names an unknown command";
            TakeCommandProblem(step);
            return step;
        }
        if (auto sent = TakeSentText(*doc)) {
            PushInputFront(std::move(*sent));
            return TakeInput();
        }
    }
    // Text sent to a document in the background runs there without bringing it to the front.
    for (Document* other : manager.All()) {
        if (other == doc || !other->HasPendingStrings() ||
            !other->PendingStrings().front().options.wrapUpInactive)
            continue;
        (void)manager.SetCurrent(*other, false);
        PushInputFront(std::move(*TakeSentText(*other)));
        PromptStep step = TakeInput();
        if (doc != nullptr && manager.Current() == other)
            (void)manager.SetCurrent(*doc, false);
        return step;
    }
    return TakeInput();
}

std::optional<std::vector<InputEvent>> TakeSentText(Document& doc)
{
    if (!doc.HasPendingStrings())
        return std::nullopt;
    const Document::PendingString sent = std::move(doc.PendingStrings().front());
    doc.PendingStrings().pop_front();
    if (sent.options.echo) {
        // As the command line shows it: without the blanks and breaks that submit it.
        std::wstring_view text = sent.text;
        while (!text.empty() &&
               (text.back() == L' ' || text.back() == L'\n' || text.back() == L'\r'))
            text.remove_suffix(1);
        if (!text.empty())
            Print(text);
    }
    return SplitSentText(sent.text);
}

std::vector<PromptStep> RunCommandPromptUntilIdle()
{
    std::vector<PromptStep> problems;
    for (;;) {
        PromptStep step = StepCommandPrompt();
        if (step.idle)
            return problems;
        if (!step.problem.empty())
            problems.push_back(std::move(step));
    }
}

}  // namespace host
