// Offset construction lines from base lines.
#include "AddIn/GuideLine/lines/offset_lines.h"

#include "AddIn/GuideLine/area/bulk_delete.h"
#include "AddIn/GuideLine/area/draw_order.h"
#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "AddIn/GuideLine/leader/text_leader.h"
#include "AddIn/GuideLine/lines/base_line_pick.h"
#include "AddIn/GuideLine/lines/rectangle_division.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace guideline {

namespace {

// Distances of this size or less are not offered as default, not repeated on Enter and not
// accepted from free text. A number that PromptReal returns itself is not held to this limit.
constexpr double kIgnoredText = 0.5;

kxcomn::esg::Line Flat(const Segment& s)
{
    return {{s.start.x, s.start.y}, {s.end.x, s.end.y}};
}

// The prompt and keywords of the placing loop, as the counts and the default decide.
struct LoopPrompt {
    std::wstring text;
    std::wstring keywords;
};

// baseNumber is 0 for the first base line and 1 for the second. The next base line is offered only
// at 0, and Undo only once this base has a placed line.
LoopPrompt PositionPrompt(int placed, int baseNumber)
{
    if (baseNumber == 0)
        return {L"\n次の作図線位置を指定 または [終了(E)/次の基準線(N)/距離入力(I)/Undo(U)]: ",
                placed > 0 ? L"I U N E" : L"I N E"};
    if (placed > 0)
        return {L"\n次の作図線位置を指定 または [終了(E)/距離入力(I)/Undo(U)]: ", L"I U E"};
    return {L"\n次の作図線位置を指定 または [終了(E)/距離入力(I)]: ", L"I E"};
}

LoopPrompt DistancePrompt(int placed, int baseNumber, double d)
{
    const bool first = baseNumber == 0;
    // The same test guards the Enter branch in RunOffsetLines, so a default is shown exactly when
    // Enter would place a line.
    const bool withDefault = std::abs(d) > kIgnoredText;
    std::wstring options = first ? L"[終了(E)/次の基準線(N)/位置指示(P)" : L"[終了(E)/位置指示(P)";
    options += placed > 0 ? L"/Undo(U)]: " : L"]: ";
    std::wstring keywords = placed > 0 ? L"P U" : L"P";
    keywords += first ? L" N E" : L" E";
    std::wstring text = withDefault
                            ? host::Format(L"\n次の作図線までの距離 <%.1f> を入力 または ", d)
                            : std::wstring(L"\n次の作図線までの距離を入力 または ");
    return {text + options, keywords};
}

bool IsKeyword(const std::wstring& keywords, const std::wstring& word)
{
    // Longer words are never keywords, so RunOffsetLines goes on to read them as numbers.
    if (word.size() != 1)
        return false;
    const wchar_t upper = static_cast<wchar_t>(std::towupper(word[0]));
    return keywords.find(upper) != std::wstring::npos;
}

// The base line chosen with its side; none when the run ends.
struct ChosenBase {
    Segment segment;
    int side = 0;
};

std::optional<Segment> BaseSegment(const BaseLine& line)
{
    if (line.kind != BaseLineKind::Infinite)
        return Segment{line.p1, line.p2};
    // In line mode the lines span the visible part of an infinite base.
    return ClipLineToRect(line.p1, line.p2, GetViewRect());
}

// Does not return after a keyword: the chosen tool runs to its end and the base-line prompt comes
// back. The second base line is asked for without keywords, so the tools are reachable only before
// the first one.
std::optional<ChosenBase> ChooseBase(const GuideSettings& settings, bool first)
{
    while (true) {
        const PickedBaseLine picked =
            first ? PromptBaseLine(L"\n一つ目の基準線選択", L"Delete Equal Pattern Leader")
                  : PromptBaseLine(L"\n二つ目の基準線選択 ");
        if (picked.outcome == PickOutcome::Cancelled)
            return std::nullopt;
        if (picked.outcome == PickOutcome::Keyword) {
            if (picked.keyword == L"Delete")
                BulkDelete();
            else if (picked.keyword == L"Equal")
                RunRectangleDivision(settings, 1);
            else if (picked.keyword == L"Pattern")
                RunRectangleDivision(settings, 2);
            else if (picked.keyword == L"Leader")
                RunTextLeader(settings);
            continue;
        }
        auto segment = BaseSegment(picked.line);
        // An infinite line that does not cross the view has no visible part to offset, so another
        // base line is asked for.
        if (!segment)
            continue;
        while (true) {
            const auto side = host::PromptPoint({L"\n作図方向を指示して下さい"});
            // An invalid answer repeats only the side prompt and keeps the chosen base line; any
            // other answer without a point ends the run.
            if (side.status == host::Status::Error)
                continue;
            if (side.status != host::Status::Normal)
                return std::nullopt;
            kxcomn::esg::Line line = Flat(*segment);
            kxcomn::esg::Point at{side.value.x, side.value.y};
            int s = 0;
            Esg_judge_pside(&line, &at, &s);
            // A point on the line shows no side, and OffsetLines needs +1 or -1 to choose its
            // direction, so the run ends here.
            if (s == 0)
                return std::nullopt;
            return ChosenBase{*segment, s};
        }
    }
}

// The line (or infinite line) a placed id holds, as a segment.
std::optional<Segment> SegmentOf(host::ObjectId id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    if (auto line = db->OpenForRead<host::Line>(id))
        return Segment{line->Start(), line->End()};
    // An infinite line becomes a segment from its base point along its unit direction. That is
    // enough for OffsetLines, which needs only position and direction.
    if (auto xline = db->OpenForRead<host::Xline>(id))
        return Segment{xline->BasePoint(), xline->BasePoint() + xline->UnitDir()};
    return std::nullopt;
}

}  // namespace

bool UndoGuideLine(host::ObjectId id)
{
    // The layer is unlocked before the lock test, so a lock found below belongs to some other
    // layer that the entity has been moved to.
    SetLayerLock(KXGUIDELINE_LAYER, false);
    bool erased = false;
    if (IsEntityOnLockedLayer(id) == 0) {
        if (auto entity = host::WorkingDatabase()->OpenForWrite<host::Entity>(id))
            erased = entity->Erase() == host::Status::Ok;
    } else {
        host::Print(L"\n要素はﾛｯｸされた画層上にあります。");
    }
    // Reached on both paths, so the layer ends up locked whether or not the entity was erased.
    SetLayerLock(KXGUIDELINE_LAYER, true);
    return erased;
}

OffsetLines::OffsetLines(const Segment& base, int side)
    : m_base(base), m_current(base), m_side(side)
{
    // The moving direction is the base direction turned by 90 degrees. For a base from (0,0) to
    // (10,0), side 1 gives 90 degrees and Next(5) lands on y = 5; side -1 gives -90 degrees and y
    // = -5. It is fixed here and does not change with SetCurrent or Restart.
    const double alpha = std::atan2(base.end.y - base.start.y, base.end.x - base.start.x);
    m_betaRad = alpha + (side > 0 ? 1 : -1) * std::numbers::pi / 2;
}

Segment OffsetLines::Next(double d)
{
    // Both ends move by the same vector, so direction and length are kept. Distances add up:
    // Next(5) followed by Next(3) lies 8 from the base line.
    const host::Vector3d move(std::cos(m_betaRad) * d, std::sin(m_betaRad) * d, 0);
    m_current.start += move;
    m_current.end += move;
    return m_current;
}

double OffsetLines::DistanceOf(const host::Point3d& point) const
{
    kxcomn::esg::Line line = Flat(m_current);
    kxcomn::esg::Point at{point.x, point.y}, foot{};
    Esg_project_p2l(&at, &line, &foot);
    int t = 0;
    // The side is judged along the current line but compared with m_side, which came from the base
    // line. The sign therefore relies on the current line running the same way as the base.
    Esg_judge_pside(&line, &at, &t);
    if (t == 0)
        return 0.0;
    const double d = std::hypot(foot.x - at.x, foot.y - at.y);
    // With the current line on y = 5 and the side to the left of a base running in +x, a point at
    // y = 12 gives 7 and one at y = 2 gives -3. Next takes either value as it is.
    return t == m_side ? d : -d;
}

void RunOffsetLines(const GuideSettings& settings)
{
    auto chosen = ChooseBase(settings, true);
    if (!chosen)
        return;
    // Held in an optional so that the second base line can replace the whole object with emplace;
    // the place lambda reads it through the reference and follows the change.
    std::optional<OffsetLines> run(std::in_place, chosen->segment, chosen->side);
    bool positionMode = false;
    double d = 0.0;
    host::ObjectIdList placed;
    int baseNumber = 0;

    // Moves the run on by the distance and draws the result. Clipping changes only the drawn copy:
    // the run keeps the unclipped line, from which the next one is measured. Lines of kind 2 are
    // infinite and are not clipped.
    const auto place = [&](double distance) {
        Segment next = run->Next(distance);
        if (settings.m_lineKind != 2 && settings.m_areaPriority != 0)
            next = ClipToSpecifiedArea(settings, next);
        host::ObjectIdList ids;
        if (PlaceGuideLine(settings, next, ids)) {
            MoveToBottom(ids);
            // One id is kept for each line drawn, so the size of the list decides whether Undo is
            // offered and its last entry is the line that Undo removes.
            placed.push_back(ids.front());
        }
    };

    while (true) {
        const int n = static_cast<int>(placed.size());
        const LoopPrompt prompt =
            positionMode ? PositionPrompt(n, baseNumber) : DistancePrompt(n, baseNumber, d);
        host::PromptOptions options{prompt.text};
        options.flags = host::kAnyText;
        options.keywords = prompt.keywords;
        std::wstring word;
        host::Status status;
        if (positionMode) {
            const auto answer = host::PromptPoint(options);
            status = answer.status;
            word = answer.keyword;
            if (status == host::Status::Normal) {
                const double distance = run->DistanceOf(answer.value);
                // A point on the current line gives no distance to move by, so the prompt is
                // simply repeated.
                if (distance == 0.0)
                    continue;
                // A shown position clears the default, so a following Enter places nothing until a
                // distance is typed again.
                d = 0.0;
                place(distance);
                continue;
            }
        } else {
            const auto answer = host::PromptReal(options);
            status = answer.status;
            word = answer.keyword;
            if (status == host::Status::Normal) {
                d = answer.value;
                place(d);  // a number typed here is always used, 0 included
                continue;
            }
        }
        // Enter repeats the last typed distance. This also works in position mode, because the
        // keyword P leaves d as it was.
        if (status == host::Status::None) {
            if (std::abs(d) > kIgnoredText)
                place(d);
            continue;
        }
        if (status != host::Status::Keyword)
            return;
        // All five letters are tested, not just those offered by the current prompt. Anything else
        // is read as a number, so a distance typed at the position prompt places a line and
        // switches to distance mode.
        if (!IsKeyword(L"IPUNE", word)) {
            const double v = host::WtoF(word);
            if (std::abs(v) <= kIgnoredText)
                continue;
            d = v;
            positionMode = false;
            place(d);
            continue;
        }
        switch (std::towupper(word[0])) {
            case L'I':
                positionMode = false;
                break;
            case L'P':
                positionMode = true;
                break;
            case L'U':
                // The id leaves the list only if the line was really erased; a line kept on a
                // locked layer stays the current one.
                if (!placed.empty() && UndoGuideLine(placed.back())) {
                    placed.pop_back();
                    // The next distance must start from what is still drawn. After lines at 10 and
                    // 20, one Undo makes the line at 10 current again, and a second one returns to
                    // the base line.
                    if (placed.empty())
                        run->Restart();
                    else if (auto previous = SegmentOf(placed.back()))
                        run->SetCurrent(*previous);
                }
                break;
            case L'N': {
                d = 0.0;
                // The first N moves on to the second base line; another N ends the run, as there
                // is no third.
                if (++baseNumber > 1)
                    return;
                auto second = ChooseBase(settings, false);
                if (!second)
                    return;
                run.emplace(second->segment, second->side);
                // Undo must not reach lines of the first base: SetCurrent would then continue the
                // new run from a line that belongs to the old one.
                placed.clear();
                break;
            }
            default:
                return;  // E
        }
    }
}

}  // namespace guideline
