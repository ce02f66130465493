#include "host/editor/jig.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/context_menus.h"
#include "host/editor/detail/prompts_input.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document_manager.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/drawing_view.h"
#include "host/editor/input_points.h"
#include "host/editor/keywords.h"
#include "host/editor/prompt_parse.h"
#include "host/geom/angles.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <optional>

namespace host {

namespace {

using detail::PromptInput;
using Kind = PromptInput::Kind;

enum Wanted { kPoint, kDistance, kAngle };

// The drag whose Run is innermost now; null outside drags.
Jig*& RunningJig()
{
    static Jig* running = nullptr;
    return running;
}

// Makes a drag the running one for its Run, the one it interrupted again after it.
class RunningJigScope {
public:
    explicit RunningJigScope(Jig* jig) : m_previous(RunningJig()) { RunningJig() = jig; }
    ~RunningJigScope() { RunningJig() = m_previous; }
    RunningJigScope(const RunningJigScope&) = delete;
    RunningJigScope& operator=(const RunningJigScope&) = delete;

private:
    Jig* m_previous;
};

// A point typed at the drag: coordinates (relative ones from `from`), or a bare number, which is
// that distance from `from` towards the cursor. nullopt when the text is neither, or for a
// number while the cursor has not moved away from `from`.
std::optional<Point3d> TypedPoint(const std::wstring& text, const Point3d& from,
                                  const std::optional<Point3d>& cursor)
{
    if (auto p = ParsePointText(text, from, detail::CurrentAngles()))
        return p;
    const auto distance = ParseRealText(text);
    if (!distance || !cursor)
        return std::nullopt;
    const Vector3d towards = *cursor - from;
    if (towards.IsZeroLength())
        return std::nullopt;
    return from + towards.Normal() * *distance;
}

// Moves the text queued for the current document to the front of the input queue, oldest first,
// so that it answers the drag as if typed. Left queued when an Esc sent first asked the command
// to stop, or when an Esc typed on the command line waits to end the drag: then it is meant for
// the command prompt.
void FeedSentText()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || IsCommandCancelRequested())
        return;
    if (const InputEvent* front = InputQueue::Get().Peek();
        front != nullptr && std::holds_alternative<EscapeKey>(*front) &&
        InputQueue::Get().PeekOwner() == TypedEscapeOwner())
        return;
    std::vector<InputEvent> events;
    while (auto sent = TakeSentText(*doc))
        events.insert(events.end(), sent->begin(), sent->end());
    if (!events.empty())
        PushInputFront(std::move(events));
}

// A key the drag does not read itself (Delete and the like) reaches the drawing window as a
// key-down message, as the user's key press would: watchers of that window (a drag's owner) see
// it while the drag waits on.
bool PostKeyToDrawingDuringDrag()
{
    InputQueue& queue = InputQueue::Get();
    const InputEvent* front = queue.Peek();
    const auto* key = front != nullptr ? std::get_if<KeyPress>(front) : nullptr;
    if (key == nullptr || !key->window.empty() || !key->text.empty() || key->virtualKey == 0 ||
        key->virtualKey == 0x1B || key->virtualKey == 0x0D)
        return false;
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || doc->ViewHandle().IsNull())
        return false;
    const int virtualKey = key->virtualKey;
    (void)queue.Take();
    (void)Post(doc->ViewHandle(), msg::kKeyDown, static_cast<WParam>(virtualKey), 0);
    return true;
}

}  // namespace

// The input Sample reads: a cursor sample, a final point, typed text, Enter or a keyword.
struct Jig::Input {
    enum class What { Sample, Final, Text, Null, Keyword } what = What::Sample;
    Point3d point{};
    std::wstring text{};
    int keyword = 0;
    std::optional<Point3d> typedPoint{};  // Text read as a point, after the input-point filter
    std::optional<Point3d> lastPoint{};   // the previous sample's point, for NoChange
    std::optional<double> lastValue{};
};

Jig::Jig() : m_input(std::make_unique<Input>()) {}
Jig::~Jig() = default;

DragStatus Jig::ReadPoint(Point3d& point)
{
    double unused = 0.0;
    return Read(kPoint, point, unused, nullptr);
}

DragStatus Jig::ReadPoint(Point3d& point, const Point3d& base)
{
    double unused = 0.0;
    return Read(kPoint, point, unused, &base);
}

DragStatus Jig::ReadDistance(double& distance, const Point3d& base)
{
    Point3d unused;
    return Read(kDistance, unused, distance, &base);
}

DragStatus Jig::ReadAngle(double& angleRad, const Point3d& base)
{
    Point3d unused;
    return Read(kAngle, unused, angleRad, &base);
}

DragStatus Jig::Read(int wanted, Point3d& point, double& value, const Point3d* base)
{
    Input& in = *m_input;
    if (in.what == Input::What::Null)
        return DragStatus::Null;
    if (in.what == Input::What::Keyword)
        return static_cast<DragStatus>(in.keyword);
    Point3d p = in.point;
    std::optional<double> typedValue;
    if (in.what == Input::What::Text) {
        if (wanted == kDistance)
            typedValue = ParseRealText(in.text);
        else if (wanted == kAngle)
            typedValue = ParseAngleText(in.text, detail::CurrentAngles());
        if (!typedValue) {
            if (!in.typedPoint) {
                const Point3d from =
                    base != nullptr ? *base : detail::InputVarPoint(L"LASTPOINT", {});
                const auto typed = TypedPoint(in.text, from, in.lastPoint);
                if (!typed)
                    return DragStatus::Other;
                // Like a cursor point, a typed one goes through the input-point filter and the
                // monitors, with its text and the typed history bit.
                in.typedPoint = ProcessPoint(*typed, in.text).point;
            }
            p = *in.typedPoint;
            in.point = p;
        }
        if (typedValue && wanted == kDistance &&
            (((m_controls & jig_input::kNoZero) != 0 && *typedValue == 0.0) ||
             ((m_controls & jig_input::kNoNegative) != 0 && *typedValue < 0.0)))
            return DragStatus::Other;
    }
    // Ortho: the point keeps the larger of its offsets from the base.
    if (base != nullptr && (m_controls & jig_input::kOrtho) != 0 && !typedValue &&
        detail::InputVarInt(L"ORTHOMODE", 0) == 1) {
        if (std::abs(p.x - base->x) >= std::abs(p.y - base->y))
            p.y = base->y;
        else
            p.x = base->x;
    }
    if (wanted == kPoint) {
        const bool same = in.lastPoint && in.lastPoint->IsEqualTo(p);
        in.lastPoint = p;
        point = p;
        return same && in.what == Input::What::Sample ? DragStatus::NoChange : DragStatus::Normal;
    }
    double v = 0.0;
    if (typedValue)
        v = *typedValue;
    else if (wanted == kDistance)
        v = (m_controls & jig_input::k3d) != 0
                ? base->DistanceTo(p)
                : Point3d(base->x, base->y, 0).DistanceTo(Point3d(p.x, p.y, 0));
    else
        v = AngleOf(*base, p);
    const bool same = in.lastValue && *in.lastValue == v;
    in.lastValue = v;
    value = v;
    return same && in.what == Input::What::Sample ? DragStatus::NoChange : DragStatus::Normal;
}

void Jig::RecordPreview()
{
    Entity* entity = PreviewEntity();
    if (entity == nullptr)
        return;
    if (detail::InputVarInt(L"DRAGMODE", 2) != 0) {
        DrawRecorder frame(detail::InputDatabase());
        frame.SetDragging(true);
        frame.SetViewport(CurrentViewport());
        frame.Draw(*entity);
        m_lastFrame = frame.TakeItems();
    }
    PreviewRecord record{DescribePreview(*entity), {}};
    m_previews.push_back(record);
    if (Document* doc = DocumentManager::Get().Current())
        doc->AddPreview(std::move(record));
}

const Entity* ShownDragPreview()
{
    Jig* jig = RunningJig();
    if (jig == nullptr || detail::InputVarInt(L"DRAGMODE", 2) == 0)
        return nullptr;
    return jig->PreviewEntity();
}

namespace {

// The open drawing other than the current one whose view a scripted move names; null otherwise.
Document* OtherDrawingUnderCursor(const CursorMove& move)
{
    if (move.drawing.empty())
        return nullptr;
    DocumentManager& manager = DocumentManager::Get();
    for (Document* doc : manager.All())
        if (doc != manager.Current() && (CompareCaseless(doc->Title(), move.drawing) == 0 ||
                                         CompareCaseless(doc->FileName(), move.drawing) == 0))
            return doc;
    return nullptr;
}

}  // namespace

DragStatus Jig::Run()
{
    const RunningJigScope running(this);
    InputPointManager& points = InputPoints();
    points.BeginDrag();
    const KeywordList keywords = KeywordList::Parse(m_keywords);
    DragStatus result = DragStatus::Cancel;
    for (;;) {
        // Between samples the jig is the message loop: what was posted meanwhile is delivered
        // (and seen by the window-message filters), and text sent to the document answers it.
        (void)DispatchPosted();
        FeedSentText();
        OfferDragWait();
        auto in = detail::PeekPromptInput();
        if (in && in->kind == Kind::Foreign && PostKeyToDrawingDuringDrag())
            continue;
        bool refusedAction = false;
        if (in && in->kind == Kind::Foreign && detail::ActOnShownModelessWindow(refusedAction)) {
            // A palette button that starts a command types Esc first: the drag ends as
            // cancelled and the text it sent is left for the command prompt.
            const InputEvent* front = InputQueue::Get().Peek();
            if (refusedAction) {
                detail::EchoAnswer(m_prompt, L"*Cancel*");
                break;
            }
            if (front != nullptr && std::holds_alternative<EscapeKey>(*front)) {
                (void)InputQueue::Get().Take();
                detail::EchoAnswer(m_prompt, L"*Cancel*");
                break;
            }
            continue;
        }
        if (!in)
            InputQueue::Get().NoteRanOut(m_prompt);
        if (!in || in->kind == Kind::Foreign) {
            detail::EchoAnswer(m_prompt, L"*Cancel*");
            break;
        }
        detail::TakePromptInput();
        if (in->kind == Kind::Escape) {
            detail::EchoAnswer(m_prompt, L"*Cancel*");
            break;
        }
        // A right click shows the running command's own menu when it has one; the drag waits
        // on (an item may end it by the Escape it types).
        if (in->rightClick && ShowCommandContextMenu())
            continue;
        Input& current = *m_input;
        current.text.clear();
        current.typedPoint.reset();
        bool final = true;
        switch (in->kind) {
            case Kind::Move:
                // In another drawing's view the cursor only reaches that view (its window sees
                // the move); the drag's own drawing samples nothing.
                if (Document* other = OtherDrawingUnderCursor(in->move)) {
                    (void)PostMouseMove(other->ViewHandle(),
                                        {static_cast<int>(std::lround(in->move.point.x)),
                                         static_cast<int>(std::lround(in->move.point.y))},
                                        in->move.modifiers);
                    continue;
                }
                current.what = Input::What::Sample;
                current.point = ProcessCursorMove(in->move).point;
                // The window under the cursor sees the move too, as it does for a user (a
                // watcher of the drawing window learns that the mouse came back to it).
                (void)PostQueuedMouse(in->move);
                final = false;
                break;
            case Kind::Point:
                current.what = Input::What::Final;
                current.point = ProcessPoint(in->point, L"").point;
                break;
            case Kind::Enter:
                current.what = Input::What::Null;
                break;
            case Kind::Text: {
                current.what = Input::What::Text;
                current.text = in->text;
                const auto& items = keywords.Items();
                if (auto global = keywords.Match(in->text)) {
                    for (std::size_t i = 0; i < items.size(); ++i)
                        if (items[i].global == *global)
                            current.keyword = static_cast<int>(i) + 1;
                    current.what = Input::What::Keyword;
                    m_keyword = *global;
                }
                break;
            }
            default:
                current.what = Input::What::Text;  // a pick or an area: not a drag answer
                current.text = L"?";
                break;
        }
        if (final)
            detail::EchoAnswer(m_prompt,
                               in->kind == Kind::Point ? detail::PointText(in->point) : in->text);
        if (current.what == Input::What::Null && (m_controls & jig_input::kNullAccepted) == 0) {
            Print(L"Type or pick a point.");
            continue;
        }
        const DragStatus status = Sample();
        if (status == DragStatus::Normal && UpdatePreview())
            RecordPreview();
        if (!final)
            continue;
        if (status == DragStatus::Other) {
            Print(L"That input is not understood.");
            continue;
        }
        result = status == DragStatus::NoChange ? DragStatus::Normal : status;
        if (result == DragStatus::Normal && current.what != Input::What::Null)
            detail::SetInputVarPoint(L"LASTPOINT", current.point);
        break;
    }
    points.EndDrag();
    return result;
}

Status Jig::RenderPreview(const std::filesystem::path& pngPath, const EntityPicture& picture)
{
    Entity* entity = PreviewEntity();
    if (entity == nullptr)
        return Status::InvalidInput;
    EntityPicture frame = picture;
    if (frame.db == nullptr)
        frame.db = detail::InputDatabase();
    return RenderEntityPng(*entity, frame, pngPath);
}

Result<ObjectId> Jig::AppendPreview()
{
    Entity* entity = PreviewEntity();
    Database* db = detail::InputDatabase();
    if (entity == nullptr || db == nullptr)
        return Error{Status::InvalidInput, L"no preview entity or no drawing"};
    std::unique_ptr<DbObject> copy = entity->Clone();
    auto* asEntity = Cast<Entity>(copy.get());
    if (asEntity == nullptr)
        return Error{Status::WrongKind, L"the preview is no entity"};
    copy.release();
    std::unique_ptr<Entity> owned(asEntity);
    auto space = db->OpenForWrite<BlockRecord>(db->CurrentSpaceId());
    if (!space)
        return Error{space.status(), L"cannot open the current space"};
    return space->AppendEntity(std::move(owned));
}

std::wstring DescribePreview(const Entity& entity)
{
    std::wstring text(entity.Class().DxfName());
    CodedList fields;
    entity.AppendDxfFields(fields);
    for (const CodedValue& field : fields) {
        const bool point = field.code >= 10 && field.code <= 18;
        const bool size = field.code >= 40 && field.code <= 42;
        if (!point && !size)
            continue;
        text += L" " + std::to_wstring(field.code) + L"=";
        if (auto p = PointOf(field.value))
            text += detail::PointText(*p);
        else if (auto r = RealOf(field.value))
            text += detail::NumberText(*r);
    }
    return text;
}

}  // namespace host
