// Standard dialogs answered from the input queue and recorded in the transcript.
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "host/base/result.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace host {

namespace {

// The front event when it is a T; null otherwise.
template <class T>
const T* FrontAs()
{
    // The pointer refers to the event while it is still queued, so what is needed from it has to
    // be copied before Take removes the event.
    const InputEvent* front = InputQueue::Get().Peek();
    return front == nullptr ? nullptr : std::get_if<T>(front);
}

// "script.scr:12: " for the front event, or "" when it has no source.
std::wstring FrontWhere()
{
    // Reads the source of whatever is at the front, so it must be called before Take; afterwards
    // it would name the line of the next event.
    const SourceLine* where = InputQueue::Get().PeekWhere();
    if (where == nullptr || where->file.empty())
        return {};
    return where->file + L":" + std::to_wstring(where->line) + L": ";
}

// The order within each row matters: ShowMessageBox uses defaultButton as an index into it. The
// arrays are static because the returned span only points at them.
std::span<const int> ButtonsOf(MessageBoxButtons buttons)
{
    static constexpr std::array kOk{kIdOk};
    static constexpr std::array kOkCancel{kIdOk, kIdCancel};
    static constexpr std::array kAbortRetryIgnore{kIdAbort, kIdRetry, kIdIgnore};
    static constexpr std::array kYesNoCancel{kIdYes, kIdNo, kIdCancel};
    static constexpr std::array kYesNo{kIdYes, kIdNo};
    static constexpr std::array kRetryCancel{kIdRetry, kIdCancel};
    switch (buttons) {
    case MessageBoxButtons::Ok: return kOk;
    case MessageBoxButtons::OkCancel: return kOkCancel;
    case MessageBoxButtons::AbortRetryIgnore: return kAbortRetryIgnore;
    case MessageBoxButtons::YesNoCancel: return kYesNoCancel;
    case MessageBoxButtons::YesNo: return kYesNo;
    case MessageBoxButtons::RetryCancel: return kRetryCancel;
    }
    // Reached only for a value that is none of the enumerators. Falling back to OK keeps the span
    // from being empty, so the caller can always index element 0.
    return kOk;
}

std::wstring Quoted(std::wstring_view text)
{
    return L"\"" + std::wstring(text) + L"\"";
}

}  // namespace

int ShowMessageBox(WindowHandle /*owner*/, std::wstring_view text, std::wstring_view caption,
                   MessageBoxButtons buttons, MessageBoxIcon icon, int defaultButton)
{
    const std::span<const int> offered = ButtonsOf(buttons);
    // With YesNoCancel, defaultButton 2 gives kIdCancel, while 3 or -1 is out of range and gives
    // the first button, kIdYes.
    const bool defaultInRange =
        defaultButton >= 0 && defaultButton < static_cast<int>(offered.size());
    const int fallback = offered[defaultInRange ? static_cast<std::size_t>(defaultButton) : 0];

    // The record starts with the default button as its answer, so only a queued answer that names
    // an offered button has to change it.
    MessageBoxRecord box{std::wstring(caption), std::wstring(text), icon, buttons, fallback, false};
    if (const auto* answer = FrontAs<MessageBoxAnswer>()) {
        // Copied out now because the event is gone after Take below.
        const int id = answer->answerId;
        if (std::find(offered.begin(), offered.end(), id) != offered.end()) {
            box.answer = id;
            box.answeredByQueue = true;
        } else {
            LogLine(FrontWhere() + L"message box answer '" + AnswerName(id) +
                    L"' is not a button of \"" + box.caption + L"\"; its default '" +
                    AnswerName(fallback) + L"' was taken");
        }
        // Taken whether or not the answer was accepted; a rejected one left at the front would be
        // offered to the next message box as well. An event of another kind never gets here and
        // stays queued.
        InputQueue::Get().Take();
    }
    // Read before the record is moved into the transcript.
    const int result = box.answer;
    Transcript::Get().AddMessageBox(std::move(box));
    return result;
}

std::optional<StringList> RunFileDialog(const FileDialogSpec& spec)
{
    // For callers that do not need the file type: the number is received here and dropped.
    int filter = 1;
    return RunFileDialog(spec, filter);
}

std::optional<StringList> RunFileDialog(const FileDialogSpec& spec, int& filter)
{
    // Set before anything else so that every cancelled path leaves the caller with 1, not with the
    // value passed in.
    filter = 1;
    std::wstring line = std::wstring(spec.save ? L"save" : L"open") + L" file dialog " +
                        Quoted(spec.title) + L" -> ";
    const auto* answer = FrontAs<FileDialogAnswer>();
    if (answer == nullptr) {
        Transcript::Get().AddLine(line + L"cancel (default)");
        return std::nullopt;
    }
    // The source is read ahead of Take because the message about too many paths is written after
    // the event has left the queue.
    const std::wstring where = FrontWhere();
    // FrontAs has already established the kind of the front event, so std::get finds the
    // alternative it asks for.
    FileDialogAnswer taken = std::get<FileDialogAnswer>(*InputQueue::Get().Take());
    // An answer without paths counts as a cancel and is not logged.
    if (taken.cancel || taken.paths.empty()) {
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // Several paths for a single-choice dialog cancel it as a whole; the first path is not picked
    // out, so the log and the result agree.
    if (!spec.multiSelect && taken.paths.size() > 1) {
        LogLine(where + L"file dialog " + Quoted(spec.title) + L" takes one file, " +
                std::to_wstring(taken.paths.size()) + L" were given; cancelled");
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // Two paths give a line such as: open file dialog "Open" -> "a.dxf" "b.dxf".
    for (std::size_t i = 0; i < taken.paths.size(); ++i)
        line += (i == 0 ? L"" : L" ") + Quoted(taken.paths[i]);
    // File type 1 is the default and is left out of the transcript line.
    if (taken.filter != 1)
        line += L" (file type " + std::to_wstring(taken.filter) + L")";
    Transcript::Get().AddLine(std::move(line));
    filter = taken.filter;
    // A member of a local is not moved implicitly on return, so std::move spares copying the list.
    return std::move(taken.paths);
}

std::optional<std::wstring> BrowseForFolder(std::wstring_view title, std::wstring_view /*start*/,
                                            const std::function<void(std::wstring_view)>& onSelect)
{
    const std::wstring line = L"folder dialog " + Quoted(title) + L" -> ";
    const auto* answer = FrontAs<FileDialogAnswer>();
    if (answer == nullptr) {
        Transcript::Get().AddLine(line + L"cancel (default)");
        return std::nullopt;
    }
    const std::wstring where = FrontWhere();
    FileDialogAnswer taken = std::get<FileDialogAnswer>(*InputQueue::Get().Take());
    // Exactly one path is needed. Unlike in RunFileDialog, an answer with no paths that is not
    // marked as cancel is logged here, with a count of 0.
    if (taken.cancel || taken.paths.size() != 1) {
        if (!taken.cancel)
            LogLine(where + L"folder dialog " + Quoted(title) + L" takes one folder, " +
                    std::to_wstring(taken.paths.size()) + L" were given; cancelled");
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // Runs before the transcript line is added, so lines the callback records come ahead of the
    // dialog's own. The view it gets points into taken, whose path is moved out at the return.
    if (onSelect)
        onSelect(taken.paths.front());
    Transcript::Get().AddLine(line + Quoted(taken.paths.front()));
    return std::move(taken.paths.front());
}

std::optional<int> PickColorIndex(int /*initial*/, bool allowByLayerByBlock)
{
    const std::wstring line = L"colour dialog -> ";
    const auto* answer = FrontAs<ColorAnswer>();
    if (answer == nullptr) {
        Transcript::Get().AddLine(line + L"cancel (default)");
        return std::nullopt;
    }
    const std::wstring where = FrontWhere();
    // Copied before Take, since answer points at the queued event. An empty optional is the cancel
    // answer.
    const std::optional<int> index = answer->colorIndex;
    InputQueue::Get().Take();
    if (!index) {
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // 1 to 255 pass in either mode. 256 passes with allowByLayerByBlock set; without it, 256 is
    // logged and the dialog cancelled.
    const bool inRange =
        (*index >= 1 && *index <= 255) || (allowByLayerByBlock && (*index == 0 || *index == 256));
    if (!inRange) {
        LogLine(where + L"colour index " + std::to_wstring(*index) +
                L" is not one the dialog offers; cancelled");
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    Transcript::Get().AddLine(line + std::to_wstring(*index));
    return index;
}

std::optional<FontSpec> PickFont(const FontSpec& initial)
{
    const std::wstring line = L"font dialog -> ";
    const auto* answer = FrontAs<FontAnswer>();
    if (answer == nullptr) {
        Transcript::Get().AddLine(line + L"cancel (default)");
        return std::nullopt;
    }
    const std::wstring where = FrontWhere();
    // The whole answer is copied, so the checks and the log text below do not depend on the queue
    // any more.
    const FontAnswer taken = std::get<FontAnswer>(*InputQueue::Get().Take());
    if (taken.cancel) {
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // Only face and weight are checked; the height is taken as given.
    if (taken.faceName.empty() || taken.weight < 1 || taken.weight > 1000) {
        LogLine(where + L"font answer needs a face and a weight 1-1000 (got " +
                Quoted(taken.faceName) + L", " + std::to_wstring(taken.weight) + L"); cancelled");
        Transcript::Get().AddLine(line + L"cancel");
        return std::nullopt;
    }
    // Starting from initial keeps the fields that a FontAnswer does not carry; the four
    // assignments below replace the rest.
    FontSpec chosen = initial;
    chosen.faceName = taken.faceName;
    chosen.height = taken.height;
    chosen.weight = taken.weight;
    chosen.italic = taken.italic;
    Transcript::Get().AddLine(line + Quoted(chosen.faceName) + L" height " +
                              std::to_wstring(chosen.height) + L" weight " +
                              std::to_wstring(chosen.weight) + (chosen.italic ? L" italic" : L""));
    return chosen;
}

void ShellOpen(std::wstring_view path)
{
    Transcript::Get().AddLine(L"shell open: " + std::wstring(path));
}

}  // namespace host
