// The equipment guideline command.
#include "tarvo/addin/commands/guideline_command.h"

#include "tarvo/addin/autoroute/guideline_rules.h"

#include "kxcomn/data/layer_names.h"

#include "hostutil/commands.h"
#include "hostutil/entities.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using namespace tarvo::addin::autoroute;

// The keyword letter shown in a prompt must agree with the keywords handed to the same call: D
// here stands for the "Delete" that PickReference compares against.
constexpr wchar_t kFirstReferencePrompt[] = L"\n一つ目の基準線選択 または [作図線一括削除(D)]: ";
constexpr wchar_t kSecondReferencePrompt[] = L"\n二つ目の基準線選択 ";
constexpr wchar_t kNotALine[] = L"\n線分又はポリラインを選択して下さい";
constexpr wchar_t kDeleteAllPrompt[] = L"\n作図線を一括削除します。よろしいですか？ [(Y)/N]: ";
constexpr wchar_t kDeleteAllCancelled[] = L"\n作図線一括削除をｷｬﾝｾﾙしました。";
constexpr wchar_t kDirectionPrompt[] = L"\n作図方向を指示して下さい ";
// The threshold applies when Enter repeats a distance and when a number arrives as keyword text:
// 0.6 draws, 0.5 does not. A number returned directly by PromptReal is not tested against it.
constexpr double kUsableDistance = 0.5;

// The picked reference of a pass and the working line moved with each construction line.
struct GuidelineReference {
    host::ObjectId entity;
    host::Point3d start, end;          // the reference segment, in world coordinates
    // Starts equal to the reference segment, moves with every Draw and is set back by UndoLast,
    // while start and end stay fixed as the place to return to.
    host::Point3d workStart, workEnd;  // the working line
    double angle = 0.0;                // of the segment, radians
};

// The line a handle of the pass names, when it still resolves.
std::optional<host::ObjectId> IdOfHandle(host::Handle handle)
{
    // Handles are resolved again at each use, so a line that no longer exists gives nullopt
    // instead of a stale id.
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto id = db->IdFromHandle(handle);
    if (!id || id->IsNull())
        return std::nullopt;
    return *id;
}

// Keeps the picked entity highlighted for the life of the object, so every way out of a pass
// removes the highlight. Copying is deleted because a second owner would unhighlight the entity
// while the first still needs it.
class ReferenceHighlight {
public:
    explicit ReferenceHighlight(host::ObjectId entity) : m_entity(entity)
    {
        (void)host::Redraw(m_entity, static_cast<int>(host::RedrawMode::Highlight));
    }
    ~ReferenceHighlight() { Release(); }
    ReferenceHighlight(const ReferenceHighlight&) = delete;
    ReferenceHighlight& operator=(const ReferenceHighlight&) = delete;
    void Release()
    {
        if (!m_entity.IsNull())
            (void)host::Redraw(m_entity, static_cast<int>(host::RedrawMode::Unhighlight));
        // Clearing the id makes a second Release do nothing, so the destructor can follow an early
        // call from GuidelinePass::Draw.
        m_entity = {};
    }

private:
    host::ObjectId m_entity;
};

host::Point3d Transformed(host::Point3d point, const host::Matrix3d& xform)
{
    return point.TransformBy(xform);
}

// The reference segment of the picked entity; none (and, for an entity of another kind, the
// message) when it offers none.
std::optional<GuidelineReference> ReferenceOf(const host::NestedPick& pick)
{
    if (auto line = host::OpenForRead<host::Line>(pick.entity)) {
        // A nested pick can lie inside a block, where the line's own coordinates are not world
        // coordinates; the transform of the pick must be applied before any angle or distance is
        // taken.
        const host::Point3d a = Transformed(line->Start(), pick.xform);
        const host::Point3d b = Transformed(line->End(), pick.xform);
        // The angle is taken in plan only: a segment from (0, 0) to (0, 100) gives pi/2. The
        // working line begins on the reference itself.
        return GuidelineReference{pick.entity, a, b, a, b, std::atan2(b.y - a.y, b.x - a.x)};
    }
    auto polyline = host::OpenForRead<host::Polyline>(pick.entity);
    if (!polyline) {
        host::Print(kNotALine);
        return std::nullopt;
    }
    std::vector<host::Point3d> vertices;
    for (int i = 0; i < polyline->NumVerts(); ++i) {
        const auto bulge = polyline->BulgeAt(i);
        // The bulge of a vertex shapes the segment that leaves it. At the last vertex that would
        // be the closing segment, which the vertex list does not hold, so its bulge is not tested.
        if (bulge && *bulge != 0.0 && i + 1 < polyline->NumVerts())
            return std::nullopt;  // a polyline with arcs is asked for again
        const auto point = polyline->Point2dAt(i);
        if (point)
            vertices.push_back(Transformed({point->x, point->y, 0.0}, pick.xform));
    }
    // The result is the index of the segment's first vertex, so it must stay below the last index
    // for the read of the following vertex to be valid.
    const auto segment = NearestReferenceSegment(vertices, pick.point);
    if (!segment)
        return std::nullopt;
    const host::Point3d a = vertices[*segment], b = vertices[*segment + 1];
    return GuidelineReference{pick.entity, a, b, a, b, std::atan2(b.y - a.y, b.x - a.x)};
}

void AskToDeleteAll()
{
    const host::Answer<std::wstring> answer = host::PromptKeyword(
        {.prompt = kDeleteAllPrompt, .flags = host::kNoNull | host::kAnyText, .keywords = L"Yes No"});
    if (answer.status == host::Status::Cancel) {
        host::Print(kDeleteAllCancelled);
        return;
    }
    // An empty answer counts as yes, and testing for it first keeps front() off an empty string.
    // Any other answer, such as No, leaves the lines in place without a message.
    if (answer.status == host::Status::Normal &&
        (answer.value.empty() || answer.value.front() == L'Y'))
        (void)tarvo::addin::DeleteAllGuidelines();
}

// The reference of the pass, asked for until one is chosen; none on cancel.
std::optional<GuidelineReference> PickReference(int pass)
{
    for (;;) {
        // Only the first pass offers the Delete keyword, and after the deletion question the loop
        // asks for a reference again, whatever was answered.
        const host::Answer<host::NestedPick> answer = host::PickNested(
            {.prompt = pass == 0 ? kFirstReferencePrompt : kSecondReferencePrompt,
             .flags = pass == 0 ? host::kNoNull : 0u,
             .keywords = pass == 0 ? L"Delete" : L""});
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status == host::Status::Keyword && answer.keyword == L"Delete") {
            AskToDeleteAll();
            continue;
        }
        // A missed pick or an empty answer is no cancel; the prompt simply comes back. The same
        // happens below when the picked entity yields no segment.
        if (answer.status != host::Status::Normal)
            continue;
        if (auto reference = ReferenceOf(answer.value))
            return reference;
    }
}

// One pass's construction lines, drawn one after another from the reference.
class GuidelinePass {
public:
    // The reference is copied, so the pass moves its own working line. The highlight is held by
    // reference and must outlive this object.
    GuidelinePass(GuidelineReference reference, double offsetAngle, ReferenceHighlight& highlight)
        : m_reference(reference), m_offsetAngle(offsetAngle), m_highlight(highlight)
    {
    }

    void Draw(double distance)
    {
        // Moves the working line itself, so each distance counts from the line before and not from
        // the reference. With an offset angle of pi/2, 500 then 300 puts lines at 500 and 800 from
        // a horizontal reference. A negative distance goes to the opposite side.
        const double dx = distance * std::cos(m_offsetAngle);
        const double dy = distance * std::sin(m_offsetAngle);
        m_reference.workStart = {m_reference.workStart.x + dx, m_reference.workStart.y + dy,
                                 m_reference.workStart.z};
        m_reference.workEnd = {m_reference.workEnd.x + dx, m_reference.workEnd.y + dy,
                               m_reference.workEnd.z};
        auto* line = new host::Line(m_reference.workStart, m_reference.workEnd);
        (void)ApiComn_SetLayer(line, KXGUIDELINE_LAYER.c_str());
        (void)line->SetColorIndex(256);
        (void)line->SetLinetype(L"ByLayer");
        (void)line->SetLineWeight(host::LineWeight::ByLayer);
        host::ObjectId id;
        // A line that was not added gets no entry in m_drawn, so it is neither counted nor open to
        // undo.
        if (ApiComn_AddEntity(line, &id) != 0)
            return;
        // The reference stays highlighted until the first line exists. After everything is undone
        // this runs again, harmlessly, as the highlight is already released.
        if (m_drawn.empty())
            m_highlight.Release();
        m_drawn.push_back(id.GetHandle());
    }

    // The last line erased and the working line back on the one before it, or on the reference.
    void UndoLast()
    {
        if (m_drawn.empty())
            return;
        const auto last = IdOfHandle(m_drawn.back());
        // The entry is dropped below even when the line can no longer be found or opened, so undo
        // always steps back by one.
        if (last)
            if (auto line = host::OpenForWrite<host::Line>(*last))
                (void)line->Erase();
        m_drawn.pop_back();
        if (m_drawn.empty()) {
            m_reference.workStart = m_reference.start;
            m_reference.workEnd = m_reference.end;
            return;
        }
        // The position is read back from the drawing, since the distances used are not stored.
        // With lines at 500 and 800, undo erases the second and the next distance counts from 500.
        const auto previous = IdOfHandle(m_drawn.back());
        if (previous)
            if (auto line = host::OpenForRead<host::Line>(*previous)) {
                m_reference.workStart = line->Start();
                m_reference.workEnd = line->End();
            }
    }

    int Count() const { return static_cast<int>(m_drawn.size()); }

    // The plan distance of the point from its foot on the working line.
    double DistanceOf(const host::Point3d& point) const
    {
        const host::Point3d& a = m_reference.workStart;
        const host::Point3d& b = m_reference.workEnd;
        const double length = PlanDistance(a, b);
        // Without length the segment has no direction and the division below would be by zero, so
        // the distance to its start point serves instead.
        if (length == 0.0)
            return PlanDistance(a, point);
        // Cross product over length: for a line from (0, 0) to (100, 0) and the point (30, 40) it
        // is 4000 / 100 = 40. The sign is dropped, so a point on either side draws towards the
        // direction chosen for the pass.
        return std::abs((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x)) / length;
    }

private:
    GuidelineReference m_reference;
    double m_offsetAngle;
    ReferenceHighlight& m_highlight;
    std::vector<host::Handle> m_drawn;  // grows with the pass: no limit on its lines
};

enum class PassEnd { NextPass, EndCommand };

// Prompts until the pass ends, with distance carrying over between rounds in distance mode. The
// pass number and line count only affect the choice of prompt here.
PassEnd RunPass(int pass, GuidelinePass& lines)
{
    bool positionMode = false;
    double distance = 0.0;
    for (;;) {
        // A shown position is not repeatable, so Enter in position mode finds 0 and ends the pass.
        if (positionMode)
            distance = 0.0;
        const GuidelinePrompt prompt =
            ChooseGuidelinePrompt(positionMode, pass, lines.Count(), distance);
        host::PromptOptions options{.prompt = prompt.text,
                                    .flags = host::kNoZero | host::kAnyText,
                                    .keywords = prompt.keywords};
        host::Status status = host::Status::Cancel;
        std::wstring text;
        if (positionMode) {
            const host::Answer<host::Point3d> answer = host::PromptPoint(options);
            status = answer.status;
            text = answer.keyword;
            if (status == host::Status::Normal) {
                distance = lines.DistanceOf(answer.value);
                lines.Draw(distance);
                continue;
            }
        } else {
            const host::Answer<double> answer = host::PromptReal(options);
            status = answer.status;
            text = answer.keyword;
            if (status == host::Status::Normal) {
                distance = answer.value;
                lines.Draw(distance);
                continue;
            }
        }
        if (status == host::Status::None || (status == host::Status::Keyword && text.empty())) {
            if (std::abs(distance) > kUsableDistance) {
                lines.Draw(distance);
                continue;
            }
            return PassEnd::NextPass;
        }
        // Whatever is left, Cancel included, ends the whole command and not just this pass. Lines
        // already drawn stay.
        if (status != host::Status::Keyword)
            return PassEnd::EndCommand;
        switch (KeywordIndex(kGuidelineKeywords, text)) {
            case kDistanceInput: positionMode = false; break;
            case kPositionInput: positionMode = true; break;
            case kUndoLine: lines.UndoLast(); break;
            case kNextReference: return PassEnd::NextPass;
            case kEnd: return PassEnd::EndCommand;
            default:
                // Text that is no keyword is tried as a number, which lets a distance be typed at
                // the point prompt. Switching to distance mode keeps the value, so Enter can
                // repeat it. Smaller values draw nothing and the prompt returns.
                if (const double typed = host::WtoF(text); std::abs(typed) > kUsableDistance) {
                    distance = typed;
                    positionMode = false;
                    lines.Draw(distance);
                }
                break;
        }
    }
}

}  // namespace

namespace tarvo::addin {

bool DeleteAllGuidelines()
{
    // Group code 0 filters on the entity type and 8 on the layer, so other kinds of entity on the
    // construction-line layer are kept.
    const host::CodedList filter{{0, std::wstring(L"LINE")}, {8, KXGUIDELINE_LAYER}};
    auto set = host::SelectionSet::Select(L"A", &filter);
    if (!set || set->Ids().empty())
        return true;
    for (const host::ObjectId id : set->Ids())
        if (auto line = host::OpenForWrite<host::Line>(id))
            (void)line->Erase();
    return false;
}

}  // namespace tarvo::addin

// Runs up to two passes: pick a reference, point to a side, then let RunPass draw through
// GuidelinePass. Cancelling either of the first two steps ends the command at once.
void AddInCmd_KikiGuideline()
{
    for (int pass = 0; pass < 2; ++pass) {
        const std::optional<GuidelineReference> reference = PickReference(pass);
        if (!reference)
            return;
        // Declared before the GuidelinePass that refers to it, and so destroyed after it. Its
        // scope is one pass, which clears the highlight on the early returns below too.
        ReferenceHighlight highlight(reference->entity);
        std::optional<host::Point3d> direction;
        for (;;) {
            const host::Answer<host::Point3d> answer = host::PromptPoint({.prompt = kDirectionPrompt});
            if (answer.status == host::Status::Normal)
                direction = answer.value;
            // Only an input error repeats the question; a cancel or empty answer leaves direction
            // unset and ends the command.
            if (answer.status != host::Status::Error)
                break;
        }
        if (!direction)
            return;
        const int side = SideOfLine(reference->start, reference->end, *direction);
        // A point that lies to neither side gives no direction to offset in.
        if (side == 0)
            return;
        // Turns the segment's angle by a quarter turn towards the chosen side. For a reference
        // running along +x the angle is 0, so a positive side gives pi/2 and lines go towards +y.
        const double offset = reference->angle + (side > 0 ? 1 : -1) * std::numbers::pi / 2.0;
        GuidelinePass lines(*reference, offset, highlight);
        if (RunPass(pass, lines) == PassEnd::EndCommand)
            return;
    }
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
}
