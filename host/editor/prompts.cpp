#include "host/editor/prompts.h"

#include "host/editor/drag_wait_hook.h"

#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/detail/prompts_input.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/keywords.h"
#include "host/editor/prompt_parse.h"
#include "host/editor/selection_pick.h"
#include "host/geom/angles.h"
#include "host/ui/input_queue.h"

#include <utility>

namespace host {

namespace {

using detail::PromptInput;
using Kind = PromptInput::Kind;

// ERRNO values callers test after an entity pick.
constexpr int kErrnoMissed = 7;
constexpr int kErrnoNullInput = 52;

struct PromptMemory {
    std::wstring lastKeyword;
    std::wstring lastTyped;
};

PromptMemory& Memory()
{
    static PromptMemory memory;
    return memory;
}

// What one input came to: an answer, or a message and the prompt again.
template <class T>
struct Outcome {
    Answer<T> answer{};
    std::optional<std::wstring> invalid{};
};

template <class T>
Outcome<T> Answered(Status status, T value = {}, std::wstring keyword = {})
{
    return {Answer<T>{status, std::move(value), std::move(keyword)}, std::nullopt};
}

template <class T>
Outcome<T> Invalid(std::wstring message)
{
    return {Answer<T>{}, std::move(message)};
}

std::wstring EchoOf(const PromptInput& in)
{
    switch (in.kind) {
        case Kind::Text:
            return in.text;
        case Kind::Point:
            return detail::PointText(in.point);
        case Kind::Handles: {
            std::wstring text;
            for (const std::wstring& h : in.handles)
                text += (text.empty() ? L"" : L"/") + h;
            return text;
        }
        case Kind::Area:
            return L"(area)";
        default:
            return {};
    }
}

// The rubber band from the base point to the cursor is not drawn, only recorded in the current
// document's previews ("rubber band 0,0,0 to 5,2,0", "dashed" with kDashed).
void RecordRubberBand(const PromptOptions& options, const Point3d& cursor)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || !options.basePoint)
        return;
    std::wstring text = (options.flags & kDashed) != 0 ? L"dashed rubber band " : L"rubber band ";
    text += detail::PointText(*options.basePoint) + L" to " + detail::PointText(cursor);
    doc->AddPreview(PreviewRecord{std::move(text), {}});
}

// Takes inputs until interpret answers. Cursor moves on the way go through the input points, and,
// when the options allow it, actions on a modeless window that is shown are carried out there; Esc,
// an empty queue and input meant for something else answer Cancel (the last stays queued).
// A Cancel answer cancels the running command, and a cancelled command's prompts answer Cancel
// at once.
template <class T, class Interpret>
Answer<T> RunPrompt(const PromptOptions& options, Interpret&& interpret)
{
    const auto cancelled = [&] {
        detail::EchoAnswer(options.prompt, L"*Cancel*");
        MarkCommandCancelled();
        return Answer<T>{Status::Cancel};
    };
    for (;;) {
        if (IsCommandCancelRequested())
            return cancelled();
        // A prompt waits for input as a drag does: a script may picture the drawing meanwhile.
        OfferDragWait();
        auto in = detail::PeekPromptInput();
        if (!in)
            InputQueue::Get().NoteRanOut(options.prompt);
        bool refused = false;
        if (options.windowActions && in && in->kind == Kind::Foreign &&
            detail::ActOnShownModelessWindow(refused)) {
            if (refused)
                return cancelled();
            continue;
        }
        if (!in || in->kind == Kind::Foreign)
            return cancelled();
        detail::TakePromptInput();
        if (in->kind == Kind::Move) {
            const Point3d at = ProcessCursorMove(in->move).point;
            RecordRubberBand(options, at);
            continue;
        }
        if (in->kind == Kind::Escape)
            return cancelled();
        if (in->kind == Kind::Text)
            Memory().lastTyped = in->text;
        detail::EchoAnswer(options.prompt, EchoOf(*in));
        Outcome<T> out = interpret(*in);
        if (out.invalid) {
            Print(*out.invalid);
            continue;
        }
        if (out.answer.status == Status::Keyword)
            Memory().lastKeyword = out.answer.keyword;
        return std::move(out.answer);
    }
}

// A keyword, or with kAnyText any text, as a Keyword answer.
template <class T>
std::optional<Outcome<T>> KeywordAnswer(const std::wstring& text, const PromptOptions& options)
{
    if (auto global = KeywordList::Parse(options.keywords).Match(text))
        return Answered<T>(Status::Keyword, T{}, *global);
    if ((options.flags & kAnyText) != 0)
        return Answered<T>(Status::Keyword, T{}, text);
    return std::nullopt;
}

template <class T>
Outcome<T> EnterAnswer(const PromptOptions& options, const wchar_t* refusal)
{
    if ((options.flags & kNoNull) != 0)
        return Invalid<T>(refusal);
    return Answered<T>(Status::None);
}

// The message for a number the flags refuse; nullopt when it is allowed.
std::optional<std::wstring> RefuseNumber(double value, unsigned flags)
{
    const bool noZero = (flags & kNoZero) != 0;
    const bool noNegative = (flags & kNoNegative) != 0;
    if ((noZero && value == 0.0) || (noNegative && value < 0.0)) {
        if (noZero && noNegative)
            return L"Value must be positive and nonzero.";
        return noZero ? L"Value must be nonzero." : L"Value must be positive.";
    }
    return std::nullopt;
}

Point3d RelativeBase(const PromptOptions& options)
{
    return options.basePoint.value_or(detail::InputVarPoint(L"LASTPOINT", {}));
}

// A point from typed text or a click, after the input-point filter; nullopt for other input.
std::optional<Point3d> PointOf(const PromptInput& in, const PromptOptions& options)
{
    if (in.kind == Kind::Point)
        return ProcessPoint(in.point, L"").point;
    if (in.kind == Kind::Text) {
        if (auto p = ParsePointText(in.text, RelativeBase(options), detail::CurrentAngles()))
            return ProcessPoint(*p, in.text).point;
    }
    return std::nullopt;
}

Answer<Point3d> PointPrompt(const PromptOptions& options)
{
    auto answer = RunPrompt<Point3d>(options, [&](const PromptInput& in) -> Outcome<Point3d> {
        if (auto p = PointOf(in, options))
            return Answered(Status::Normal, *p);
        if (in.kind == Kind::Text)
            if (auto k = KeywordAnswer<Point3d>(in.text, options))
                return *k;
        if (in.kind == Kind::Enter)
            return EnterAnswer<Point3d>(options, L"Point or option keyword required.");
        return Invalid<Point3d>(L"That is not a point.");
    });
    if (answer.status == Status::Normal)
        detail::SetInputVarPoint(L"LASTPOINT", answer.value);
    return answer;
}

// A second point from base, for distances and angles given by two points.
std::optional<Answer<double>> SecondPoint(const Point3d& first, Point3d& second)
{
    PromptOptions next;
    next.prompt = L"Second point: ";
    next.flags = kNoNull;
    next.basePoint = first;
    auto answer = PointPrompt(next);
    if (answer.status != Status::Normal)
        return Answer<double>{answer.status};
    second = answer.value;
    return std::nullopt;
}

double MeasuredDistance(const Point3d& a, const Point3d& b, unsigned flags)
{
    if ((flags & k3d) != 0)
        return a.DistanceTo(b);
    return Point3d(a.x, a.y, 0.0).DistanceTo(Point3d(b.x, b.y, 0.0));
}

template <class T>
Outcome<T> NumberAnswer(std::optional<T> value, const PromptInput& in, const PromptOptions& options,
                        const wchar_t* required)
{
    if (value) {
        if (auto refusal = RefuseNumber(static_cast<double>(*value), options.flags))
            return Invalid<T>(*refusal);
        return Answered(Status::Normal, *value);
    }
    if (in.kind == Kind::Text)
        if (auto k = KeywordAnswer<T>(in.text, options))
            return *k;
    if (in.kind == Kind::Enter)
        return EnterAnswer<T>(options, required);
    return Invalid<T>(required);
}

// Pick ends that answer Error set ERRNO.
template <class T>
Outcome<T> PickError(int errnoValue)
{
    detail::SetInputVarInt(L"ERRNO", errnoValue);
    return Answered<T>(Status::Error);
}

}  // namespace

Answer<Point3d> PromptPoint(const PromptOptions& options)
{
    return PointPrompt(options);
}

Answer<Point3d> PromptCorner(const PromptOptions& options)
{
    if (!options.basePoint) {
        detail::EchoAnswer(options.prompt, L"*Invalid*");
        return Answer<Point3d>{Status::Error};
    }
    return PointPrompt(options);
}

Answer<double> PromptDistance(const PromptOptions& options)
{
    const wchar_t* required = L"Requires numeric distance or two points.";
    return RunPrompt<double>(options, [&](const PromptInput& in) -> Outcome<double> {
        if (auto p = PointOf(in, options)) {
            Point3d first = options.basePoint.value_or(*p);
            Point3d second = *p;
            if (!options.basePoint)
                if (auto failed = SecondPoint(first, second))
                    return Outcome<double>{*failed, std::nullopt};
            return NumberAnswer<double>(MeasuredDistance(first, second, options.flags), in, options,
                                        required);
        }
        std::optional<double> typed;
        if (in.kind == Kind::Text)
            typed = ParseRealText(in.text);
        return NumberAnswer<double>(typed, in, options, required);
    });
}

Answer<double> PromptAngle(const PromptOptions& options)
{
    const wchar_t* required = L"Requires valid numeric angle or second point.";
    return RunPrompt<double>(options, [&](const PromptInput& in) -> Outcome<double> {
        if (in.kind == Kind::Text)
            if (auto angle = ParseAngleText(in.text, detail::CurrentAngles()))
                return Answered(Status::Normal, *angle);
        if (auto p = PointOf(in, options)) {
            Point3d first = options.basePoint.value_or(*p);
            Point3d second = *p;
            if (!options.basePoint)
                if (auto failed = SecondPoint(first, second))
                    return Outcome<double>{*failed, std::nullopt};
            return Answered(Status::Normal, AngleOf(first, second));
        }
        return NumberAnswer<double>(std::nullopt, in, options, required);
    });
}

Answer<int> PromptInt(const PromptOptions& options)
{
    const wchar_t* required = L"Requires an integer value.";
    return RunPrompt<int>(options, [&](const PromptInput& in) -> Outcome<int> {
        std::optional<int> value;
        if (in.kind == Kind::Text)
            value = ParseIntText(in.text);
        if (value && (*value < -32768 || *value > 32767))
            return Invalid<int>(L"Type a whole number from -32768 to 32767.");
        return NumberAnswer<int>(value, in, options, required);
    });
}

Answer<double> PromptReal(const PromptOptions& options)
{
    const wchar_t* required = L"Requires numeric value.";
    return RunPrompt<double>(options, [&](const PromptInput& in) -> Outcome<double> {
        std::optional<double> value;
        if (in.kind == Kind::Text)
            value = ParseRealText(in.text);
        return NumberAnswer<double>(value, in, options, required);
    });
}

Answer<std::wstring> PromptString(const PromptOptions& options)
{
    return RunPrompt<std::wstring>(options, [&](const PromptInput& in) -> Outcome<std::wstring> {
        if (in.kind == Kind::Enter)
            return Answered<std::wstring>(Status::Normal);
        if (in.kind != Kind::Text)
            return Invalid<std::wstring>(L"Type some text.");
        std::wstring text = in.text;
        if (!options.allowSpaces)
            text = text.substr(0, text.find(L' '));
        return Answered(Status::Normal, text);
    });
}

Answer<std::wstring> PromptKeyword(const PromptOptions& options)
{
    auto answer =
        RunPrompt<std::wstring>(options, [&](const PromptInput& in) -> Outcome<std::wstring> {
            if (in.kind == Kind::Enter)
                return EnterAnswer<std::wstring>(options, L"That is not one of the options.");
            if (in.kind == Kind::Text) {
                if (auto global = KeywordList::Parse(options.keywords).Match(in.text))
                    return Answered(Status::Normal, *global, *global);
                if ((options.flags & kAnyText) != 0)
                    return Answered(Status::Normal, in.text, in.text);
            }
            return Invalid<std::wstring>(L"That is not one of the options.");
        });
    if (answer.status == Status::Normal)
        Memory().lastKeyword = answer.keyword;
    return answer;
}

// The dialogue both single picks share: Enter and misses answer errors, a keyword answers itself,
// and the caller turns entity handles or a located point (picked or typed) into its answer.
template <class T, class ByHandles, class AtPoint>
Answer<T> RunSinglePick(const PromptOptions& options, ByHandles byHandles, AtPoint atPoint)
{
    return RunPrompt<T>(options, [&](const PromptInput& in) -> Outcome<T> {
        Database* db = detail::InputDatabase();
        if (in.kind == Kind::Enter)
            return PickError<T>(kErrnoNullInput);
        if (in.kind == Kind::Handles)
            return byHandles(db, in.handles);
        std::optional<Point3d> at;
        std::optional<double> aperture;
        if (in.kind == Kind::Point) {
            at = in.point;
            aperture = in.aperture;
        } else if (in.kind == Kind::Text) {
            if (auto k = KeywordAnswer<T>(in.text, options))
                return *k;
            at = ParsePointText(in.text, RelativeBase(options), detail::CurrentAngles());
        }
        if (!at)
            return Invalid<T>(L"Nothing usable was picked.");
        if (db == nullptr)
            return PickError<T>(kErrnoMissed);
        return atPoint(*db, *at, aperture.value_or(detail::DefaultAperture()));
    });
}

Answer<NestedPick> PickNested(const PromptOptions& options)
{
    return RunSinglePick<NestedPick>(
        options,
        [](Database* db, const std::vector<std::wstring>& handles) -> Outcome<NestedPick> {
            if (db == nullptr)
                return PickError<NestedPick>(kErrnoMissed);
            auto pick = NestedByHandles(*db, handles);
            if (!pick) {
                Print(pick.error().message);
                return PickError<NestedPick>(kErrnoMissed);
            }
            return Answered(Status::Normal, *pick);
        },
        [](Database& db, const Point3d& at, double aperture) -> Outcome<NestedPick> {
            auto pick = NestedAt(db.CurrentSpaceId(), at, aperture);
            if (!pick)
                return PickError<NestedPick>(kErrnoMissed);
            return Answered(Status::Normal, *pick);
        });
}

Answer<Pick> PickEntity(const PromptOptions& options)
{
    return RunSinglePick<Pick>(
        options,
        [](Database* db, const std::vector<std::wstring>& handles) -> Outcome<Pick> {
            // A chain picks its outermost reference, as a plain pick of the reference would.
            auto id = db != nullptr && !handles.empty()
                          ? EntityByHandle(*db, handles.front())
                          : Result<ObjectId>(Error{Status::KeyNotFound, L"no drawing"});
            if (!id) {
                Print(id.error().message);
                return PickError<Pick>(kErrnoMissed);
            }
            return Answered(Status::Normal, Pick{*id, RepresentativePoint(*id)});
        },
        [](Database& db, const Point3d& at, double aperture) -> Outcome<Pick> {
            auto hits = EntitiesAt(db.CurrentSpaceId(), at, aperture);
            if (hits.empty())
                return PickError<Pick>(kErrnoMissed);
            return Answered(Status::Normal, Pick{hits.front().entity, at});
        });
}

std::wstring LastKeyword()
{
    return Memory().lastKeyword;
}

std::wstring LastTypedText()
{
    return Memory().lastTyped;
}

}  // namespace host

void host::state::ResetPromptMemory()
{
    Memory() = PromptMemory{};
}
