// Running a parsed script through the command loop, one stretch of input at a time.
#include "host/app/script_runner.h"

#include "host/app/foreign_window.h"
#include "host/app/module_search.h"
#include "host/app/picture_views.h"
#include "host/app/pictures_beside.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/editor/command_loop.h"
#include "host/editor/context_menus.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/drawing_render.h"
#include "host/editor/drawing_view.h"
#include "host/editor/model_viewports.h"
#include "host/editor/page_frames.h"
#include "host/editor/plugin.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/ui/canvas.h"
#include "host/ui/control_bar.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <type_traits>

namespace host {
namespace {

std::wstring At(const SourceLine& where, const std::wstring& what)
{
    return where.file + L":" + std::to_wstring(where.line) + L": " + what;
}

// Input that answers a prompt, as opposed to a command word, a key that does nothing at the
// command prompt, or a directive the command prompt carries out (a window action goes to a
// modeless dialog there).
bool IsAnswer(const ScriptEvent& event)
{
    const auto* input = std::get_if<InputEvent>(&event.action);
    if (input == nullptr)
        return false;
    return std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, TypedText>)
                return event.typed.has_value() && *event.typed != TypedKind::Word;
            else
                return !(std::is_same_v<T, EnterKey> || std::is_same_v<T, EscapeKey> ||
                         std::is_same_v<T, CursorMove> || std::is_same_v<T, ClockAdvance> ||
                         std::is_same_v<T, DocumentAction> || std::is_same_v<T, UiAction> ||
                         std::is_same_v<T, KeyTransition>);
        },
        *input);
}

bool IsInertKey(const ScriptEvent& event)
{
    const auto* input = std::get_if<InputEvent>(&event.action);
    return input != nullptr && (std::holds_alternative<EnterKey>(*input) ||
                                std::holds_alternative<EscapeKey>(*input) ||
                                std::holds_alternative<CursorMove>(*input) ||
                                std::holds_alternative<KeyTransition>(*input));
}

// Nothing from index on does anything at the command prompt: the script ends in answers.
bool OnlyAnswersFrom(const std::vector<ScriptEvent>& events, std::size_t index)
{
    return std::all_of(events.begin() + static_cast<std::ptrdiff_t>(index), events.end(),
                       [](const ScriptEvent& e) { return IsAnswer(e) || IsInertKey(e); });
}

std::wstring WrittenOnLine(const std::vector<ScriptEvent>& events, const SourceLine& where)
{
    std::wstring written;
    for (const ScriptEvent& e : events)
        if (e.where.line == where.line && e.where.file == where.file && !e.written.empty())
            written += (written.empty() ? L"" : L" ") + e.written;
    return written;
}

bool IsSameSourceLine(const SourceLine& a, const SourceLine& b)
{
    return a.line == b.line && a.file == b.file;
}

// The index of the script event the command loop took from where: every event carries its
// source line, and the events of one line are queued in order, so the one taken is the last of
// that line's events before those still queued. Nullopt when the input did not come from the
// script (text a command sent, answers a command gave itself).
std::optional<std::size_t> ScriptEventTakenAt(const std::vector<ScriptEvent>& events,
                                              std::size_t stop, const SourceLine& where)
{
    const std::vector<SourceLine> queued = InputQueue::Get().Unconsumed();
    const auto stillQueued = static_cast<std::size_t>(
        std::count_if(queued.begin(), queued.end(),
                      [&](const SourceLine& q) { return IsSameSourceLine(q, where); }));
    std::vector<std::size_t> onLine;
    for (std::size_t i = 0; i < stop && i < events.size(); ++i)
        if (IsSameSourceLine(events[i].where, where))
            onLine.push_back(i);
    if (onLine.size() <= stillQueued)
        return std::nullopt;
    return onLine[onLine.size() - stillQueued - 1];
}

// The @fails of a script run: the one no failing step has answered yet.
class ExpectedFailures {
public:
    // An @fails at where; the problem of an earlier one still unanswered, else empty.
    std::wstring Expect(const SourceLine& where)
    {
        std::wstring unmet = Unmet();
        m_pending = where;
        return unmet;
    }
    // Whether problem is the failure expected: then it is told in the transcript and answered.
    bool Pass(const std::wstring& problem)
    {
        if (!m_pending)
            return false;
        Transcript::Get().AddLine(L"expected failure: " + problem);
        m_pending.reset();
        return true;
    }
    // The problem of an @fails no failing step answered; empty when none.
    std::wstring Unmet() const
    {
        return m_pending ? At(*m_pending, L"@fails: no step after it failed") : std::wstring{};
    }

private:
    std::optional<SourceLine> m_pending;
};

// Lets the command loop take the queued input, events[..stop) of the script (stop moves on when
// a menu tracked meanwhile takes pictures). An answer left at
// the command prompt when only answers follow it is input left over. The first step that fails
// while a failure is expected (@fails) is told in the transcript and passed.
std::wstring RunQueued(const std::vector<ScriptEvent>& events, const std::size_t& stop,
                       TranscriptEcho& echo, ExpectedFailures& expected)
{
    auto& queue = InputQueue::Get();
    for (;;) {
        const PromptStep step = StepCommandPrompt();
        echo.Flush();
        if (step.idle) {
            if (queue.IsEmpty())
                return {};
            const SourceLine where = *queue.PeekWhere();
            return At(where, L"input left over: " + PrintableExcerpt(WrittenOnLine(events, where)));
        }
        if (step.problem.empty())
            continue;
        const std::optional<std::size_t> taken = ScriptEventTakenAt(events, stop, step.where);
        if (taken && IsAnswer(events[*taken]) && OnlyAnswersFrom(events, *taken))
            return At(step.where, L"input left over: " + PrintableExcerpt(events[*taken].written));
        const std::wstring problem = At(step.where, step.problem);
        if (expected.Pass(problem)) {
            echo.Flush();
            continue;
        }
        return problem;
    }
}


// The pop-up menu being tracked while a picture is taken, drawn over the window.
struct TrackedMenu {
    const Menu* menu = nullptr;
    PointPx at{};
};

// A shown control bar of the main frame whose caption is the text (a palette set that holds no
// dialog, such as a bar of icons), docked or not yet placed; null when none is.
WindowHandle FindShownFrameBar(std::wstring_view caption)
{
    const auto matches = [&](WindowHandle window) {
        return window.IsVisible() && EqualCaseless(window.Text(), caption);
    };
    for (const DockSide side : {DockSide::Left, DockSide::Right, DockSide::Top, DockSide::Bottom})
        for (const ControlBar* bar : MainFrame().DockedBars(side))
            if (bar != nullptr && matches(bar->Handle()))
                return bar->Handle();
    for (const WindowHandle child : MainFrame().Handle().Children())
        if (matches(child))
            return child;
    // A plug-in's own top-level window over the main frame (a model view, a viewer).
    for (const WindowHandle top : TopWindows())
        if (top.Owner() == MainFrame().Handle() && matches(top))
            return top;
    return WindowHandle{};
}

// The modal dialog waiting for input is the window the picture names, by template id or caption.
bool NamesModalDialog(const WindowPictureRequest& request, const Dialog* waiting)
{
    if (waiting == nullptr || waiting->Handle().IsNull())
        return false;
    if (request.windowId != 0)
        return waiting->Template().id == request.windowId;
    return EqualCaseless(waiting->Template().caption, request.caption) ||
           EqualCaseless(waiting->Handle().Text(), request.caption);
}

// A picture of each page frame, numbered from 1 after the file's stem: sheet-1.png, sheet-2.png.
std::wstring PicturePages(const Database& db, const WindowPictureRequest& request,
                          DrawingPicture picture, const std::filesystem::path& file,
                          const SourceLine& where)
{
    const std::vector<Extents2d> frames = PageFrames(db, request.pageLayer);
    if (frames.empty())
        return At(where, L"@picture: no page frames on layer " + QuotedExcerpt(request.pageLayer));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        picture.window = FitWindow(frames[i], request.marginPercent / 100.0);
        std::filesystem::path page = file;
        page.replace_filename(file.stem().wstring() + L"-" + std::to_wstring(i + 1) +
                              file.extension().wstring());
        auto rendered = WriteNotedDrawingPicture(db, picture, page);
        if (!rendered)
            return At(where, L"@picture: " + rendered.error().message);
    }
    return {};
}

// The earlier picture from, byte for byte, as file (written beside it first, then renamed over
// it, so a failed copy leaves no half picture).
std::wstring CopyPicture(const std::filesystem::path& from, const std::filesystem::path& file,
                         const SourceLine& where)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(from, ec))
        return At(where, L"@picture copy: no picture " + PathToText(from));
    std::filesystem::path partial = file;
    partial += L".partial";
    std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec)
        std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return At(where, L"@picture copy: cannot write " + PathToText(file));
    }
    NoteCopiedPicture(from, file);
    return {};
}

std::wstring CarryOut(const WindowPictureRequest& request, const SourceLine& where,
                      const TrackedMenu& tracked = {}, const Dialog* waiting = nullptr)
{
    const Dialog* dialog = NamesModalDialog(request, waiting)
                               ? waiting
                               : FindModelessDialog(UiAction{.windowCaption = request.caption,
                                                             .windowId = request.windowId});
    const std::filesystem::path file = ScriptOutputPath(request.file);
    if (!request.copyOf.empty())
        return CopyPicture(ScriptOutputPath(request.copyOf), file, where);
    if (!request.besideOf.empty()) {
        std::vector<std::filesystem::path> sources;
        for (const std::wstring& name : request.besideOf)
            sources.push_back(ScriptOutputPath(name));
        const auto arrangement =
            request.stacked ? PictureArrangement::Stacked : PictureArrangement::Beside;
        const std::wstring directive =
            request.stacked ? L"@picture stacked: " : L"@picture beside: ";
        if (auto written = WritePicturesBeside(sources, arrangement, file); !written)
            return At(where, directive + written.error().message);
        NotePicturesBeside(sources, file);
        return {};
    }
    // "drawing", when no shown window has that caption, is the current drawing as --render
    // pictures it: a job can picture the drawing before later steps change it. A region (view,
    // window) is always the drawing's.
    if (request.region != DrawingRegion::None ||
        (dialog == nullptr && EqualCaseless(request.caption, L"drawing"))) {
        Document* doc = DocumentManager::Get().Current();
        if (doc == nullptr)
            return At(where, L"@picture: no drawing is open");
        DrawingPicture picture;
        ApplyPictureStyle(picture, request.style.value_or(PictureStyle::Paper));
        if (request.width > 0 && request.height > 0)
            picture.size = {request.width, request.height};
        const double margin = request.marginPercent / 100.0;
        // A view from another direction than the plan's is pictured from there, framed on what
        // it shows (its window is one of the plan).
        picture.viewDirection = DocumentView(*doc).direction;
        picture.frozenLayers = CurrentViewportFrozenLayers();
        const bool planView = ViewTurn(picture.viewDirection).IsEqualTo(Matrix3d::Identity());
        if (request.region == DrawingRegion::View) {
            if (planView)
                picture.window = FitWindow(ViewWorldWindow(DocumentView(*doc)), margin);
        } else if (request.region == DrawingRegion::Window) {
            picture.window =
                FitWindow(Extents2d({request.corner1.x, request.corner1.y},
                                    {request.corner2.x, request.corner2.y}),
                          margin);
        }
        if (request.region == DrawingRegion::Pages)
            return PicturePages(doc->GetDatabase(), request, picture, file, where);
        // With a layout current the picture is the sheet, fitted on it unless a window of the
        // paper is asked for.
        if (PictureCurrentLayout(doc->GetDatabase(), picture) &&
            request.region != DrawingRegion::Window)
            picture.window.reset();
        if (request.region == DrawingRegion::Shown) {
            // The view as its window shows it: the drawing in the view's own pixels, and over it
            // what was drawn straight on the view (a view hint among it).
            const Canvas* onView = DrawingViewCanvas();
            if (!ViewPixelsFollowZoom())
                return At(where,
                          L"@picture shown: the view's pixels do not follow its zoom "
                          L"(@view zoom before what is to be pictured)");
            if (!planView)
                return At(where, L"@picture shown: the view does not look down on the plan");
            if (onView == nullptr || onView->Size().cx < 1 || onView->Size().cy < 1)
                return At(where, L"@picture shown: the drawing's view has no window to show");
            picture.size = onView->Size();
            picture.window = ViewWorldWindow(DocumentView(*doc));
            picture.shownOver = onView;
            picture.overlay = ShownDragPreview();
            auto rendered = WriteNotedDrawingPicture(doc->GetDatabase(), picture, file);
            if (!rendered)
                return At(where, L"@picture shown: " + rendered.error().message);
            return {};
        }
        // A split model-space screen is pictured as the screen shows it: each viewport in its
        // place with its own direction and freezes.
        if (request.region == DrawingRegion::None)
            picture.panes = ModelViewportPanes();
        // A drag running now shows its preview on screen, a command its hint: so does the picture.
        picture.overlay = ShownDragPreview();
        if (picture.overlay == nullptr)
            picture.overlay = ShownViewHint();
        auto rendered = WriteNotedDrawingPicture(doc->GetDatabase(), picture, file);
        if (!rendered)
            return At(where, L"@picture: " + rendered.error().message);
        return {};
    }
    if (request.style)
        return At(where, L"@picture: style is for pictures of the drawing, not of a window");
    // A template id names dialogs only; a caption may also name a bar of the main frame.
    // The waiting modal dialog is a window of its own; others show in their hosting window.
    WindowHandle window;
    if (dialog != nullptr)
        window = dialog == waiting ? dialog->Handle() : HostingWindow(*dialog);
    else if (request.windowId == 0)
        window = FindShownFrameBar(request.caption);
    if (window.IsNull())
        return At(where, L"@picture: no shown window " +
                             (request.windowId != 0 ? L"#" + std::to_wstring(request.windowId)
                                                    : QuotedExcerpt(request.caption)));
    const Status written =
        tracked.menu != nullptr
            ? RenderWindowWithMenuToPng(window, *tracked.menu, tracked.at, PathToText(file))
            : RenderWindowWithPopupsToPng(window, PathToText(file));
    if (written != Status::Ok)
        return At(where, L"@picture: cannot write " + PathToText(file));
    NoteWindowPicture(file);
    if (request.checkFit && dialog == nullptr)
        return At(where, L"@picture: fit checks the controls of a dialog, not of a bar");
    if (request.checkFit) {
        std::wstring problems;
        for (const ControlFitProblem& p : FindControlFitProblems(dialog->Handle()))
            problems += L"\n  control " + std::to_wstring(p.controlId) + L" \"" + p.text +
                        L"\": " + p.why;
        if (!problems.empty())
            return At(where, L"@picture: controls of " + QuotedExcerpt(dialog->Template().caption) +
                                 L" do not show whole:" + problems);
    }
    return {};
}

std::wstring CarryOut(const ContextMenuRequest& request, const SourceLine& where)
{
    if (request.itemText.empty())
        return At(where, L"@context: name the item by its text");
    ObjectId entity{};
    if (!request.handle.empty()) {
        Document* doc = DocumentManager::Get().Current();
        if (doc == nullptr)
            return At(where, L"@context: no drawing is open");
        const auto handle = Handle::FromText(request.handle);
        auto id = handle ? doc->GetDatabase().IdFromHandle(*handle) : Result<ObjectId>(Error{});
        if (!id)
            return At(where,
                      L"@context: no entity has the handle " + PrintableExcerpt(request.handle));
        entity = *id;
    }
    const Status status = InvokeContextMenu(entity, request.itemText);
    if (status == Status::KeyNotFound)
        return At(where, L"@context: no menu has the item " + QuotedExcerpt(request.itemText));
    if (status != Status::Ok)
        return At(where, L"@context: the item " + QuotedExcerpt(request.itemText) + L" failed (" +
                             StatusName(status) + L")");
    return {};
}

// Loads the module the request names, found as --load finds one, unless a plug-in of that file
// name is loaded already.
std::wstring CarryOut(const ModuleLoadRequest& request, const SourceLine& where)
{
    if (FindPlugIn(request.file))
        return {};
    const std::filesystem::path path = ResolveModule({}, request.file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return At(where, L"@load: no module " + QuotedExcerpt(request.file) +
                             L" in the current folder or the module folders (KX_MODULE_PATH)");
    auto loaded = LoadPlugIn(path);
    if (!loaded)
        return At(where, L"@load: " + loaded.error().message);
    return {};
}

// Stands up the outside program's window the request names.
std::wstring CarryOut(const ForeignWindowRequest& request, const SourceLine& where)
{
    if (OpenForeignWindow(request.className, request.answer).IsNull())
        return At(where, L"@foreign-window: no window of the class " +
                             QuotedExcerpt(request.className) + L" could be made");
    return {};
}

// Sets whether the views' pixels follow their zoom; what was drawn straight on the view in the
// pixels before goes with a repaint.
std::wstring CarryOut(const ViewPixelsRequest& request, const SourceLine&)
{
    SetViewPixelsFollowZoom(request.followZoom);
    (void)RepaintDrawingView();
    return {};
}

// CMDACTIVE's script bit on the document the script starts in, while it runs.
class ScriptActivity {
public:
    ScriptActivity() : m_doc(DocumentManager::Get().Current())
    {
        if (m_doc != nullptr)
            m_doc->SetActivity(cmdactive::kScript, true);
    }
    ~ScriptActivity()
    {
        const auto all = DocumentManager::Get().All();
        if (std::find(all.begin(), all.end(), m_doc) != all.end())
            m_doc->SetActivity(cmdactive::kScript, false);
    }
    ScriptActivity(const ScriptActivity&) = delete;
    ScriptActivity& operator=(const ScriptActivity&) = delete;

private:
    Document* m_doc;
};

}  // namespace

void TranscriptEcho::Flush()
{
    const auto& lines = Transcript::Get().Lines();
    if (lines.size() < m_printed)
        m_printed = 0;  // cleared meanwhile
    for (; m_printed < lines.size(); ++m_printed)
        if (!m_quiet)
            std::printf("%s\n", ToUtf8(lines[m_printed]).c_str());
    std::fflush(stdout);
}

std::wstring RunScriptEvents(const std::vector<ScriptEvent>& events, TranscriptEcho& echo)
{
    const ScriptActivity activity;
    std::size_t next = 0;
    std::size_t stop = 0;
    std::wstring trackingProblem;
    ExpectedFailures expected;
    // A menu tracked when all input before the next request has been taken waits for what
    // follows it in the script: pictures standing there show the window with the menu open,
    // then the input after them is queued and answers the menu.
    // A modal dialog that has taken all input before such pictures waits for them alike, and
    // for an @fails standing before the dialog's step that fails.
    const auto pictureWhileWaiting = [&](const TrackedMenu& tracked, const Dialog* waiting) {
        while (trackingProblem.empty() && InputQueue::Get().IsEmpty() && stop < events.size()) {
            if (std::holds_alternative<ExpectedFailure>(events[stop].action)) {
                trackingProblem = expected.Expect(events[stop].where);
                if (trackingProblem.empty())
                    stop = PushScript(events, stop + 1);
                continue;
            }
            const auto* picture = std::get_if<WindowPictureRequest>(&events[stop].action);
            if (picture == nullptr)
                return;
            trackingProblem = CarryOut(*picture, events[stop].where, tracked, waiting);
            if (trackingProblem.empty())
                stop = PushScript(events, stop + 1);
        }
    };
    SetMenuTrackingHook([&](const Menu& menu, PointPx at) {
        pictureWhileWaiting({&menu, at}, nullptr);
    });
    SetModalDialogWaitHook([&](Dialog& dialog) { pictureWhileWaiting({}, &dialog); });
    // A drag waits alike: pictures of the dialog that owns it, then the input that goes on.
    SetDragWaitHook([&] { pictureWhileWaiting({}, nullptr); });
    const struct HookRemoval {
        ~HookRemoval()
        {
            SetMenuTrackingHook({});
            SetModalDialogWaitHook({});
            SetDragWaitHook({});
        }
    } hookRemoval;
    // A script's @view zoom lasts as long as the script.
    const struct ViewPixelsReset {
        ~ViewPixelsReset() { SetViewPixelsFollowZoom(false); }
    } viewPixelsReset;
    for (;;) {
        stop = PushScript(events, next);
        const bool last = stop == events.size();
        if (last)
            (void)InputQueue::Get().TakeRanOut();
        std::wstring problem = RunQueued(events, stop, echo, expected);
        if (!trackingProblem.empty())
            problem = trackingProblem;
        // The last of the script's input taken while a prompt or drag went on asking: the
        // script ended with a command unfinished, which the transcript shows as *Cancel*.
        if (const auto ranOut = InputQueue::Get().TakeRanOut();
            ranOut && last && problem.empty() && !events.empty())
            problem = At(events.back().where, L"the script ends inside a prompt: " + *ranOut);
        if (stop < events.size() && problem.empty()) {
            problem = std::visit(
                [&](const auto& request) -> std::wstring {
                    using Request = std::decay_t<decltype(request)>;
                    if constexpr (std::is_same_v<Request, InputEvent>) {
                        return {};  // PushScript stops only at the runner's own requests
                    } else if constexpr (std::is_same_v<Request, ExpectedFailure>) {
                        return expected.Expect(events[stop].where);
                    } else {
                        // A request of the runner's own (a picture, a load) is a step too.
                        std::wstring failed = CarryOut(request, events[stop].where);
                        return !failed.empty() && expected.Pass(failed) ? std::wstring{} : failed;
                    }
                },
                events[stop].action);
        }
        echo.Flush();
        if (!problem.empty()) {
            InputQueue::Get().Clear();
            return problem;
        }
        if (stop == events.size())
            return expected.Unmet();
        next = stop + 1;
    }
}

}  // namespace host
