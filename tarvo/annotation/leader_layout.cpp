// The leader's vertices, their snapping and the stacked and inline layouts of its texts.
#include "tarvo/annotation/leader_layout.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/annotation/size_items.h"

#include "hostutil/entities_core.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns the vertex list in the shared placement state into a leader line and sets the items' texts
// on its last segment, the shelf. AnnoPlace_DrawWithLeader snaps the cursor and passes the point
// to the stacked or the inline layout. Both begin with BeginLayout, which empties the preview,
// stores the point as the moving last vertex and derives the shelf's frame, so even a preview call
// changes the state. Texts appear once state.leaderComplete is set. A final call also fits the
// shelf to its text, draws the arrowheads and writes the items back.
constexpr int kBaselineLeft = 7;
constexpr int kBaselineRight = 9;
// One character is the inset before the text and the other half stays free behind it: a text 400
// wide with characters of 200 gives a shelf of 400 + 1.5 × 200 = 700.
constexpr double kShelfExtraCharacters = 1.5;

host::Vector3d Along(double angleRad)
{
    return {std::cos(angleRad), std::sin(angleRad), 0.0};
}

// A zero vector comes back as zero instead of being divided by its length, so coincident points
// give no direction and no shift.
host::Vector3d Unit(const host::Vector3d& v)
{
    const double length = v.Length();
    return length > 0.0 ? v / length : host::Vector3d(0, 0, 0);
}

// The frame of the shelf, the last segment P→Q, and where its texts start.
struct Shelf {
    host::Point3d start;  // P
    host::Point3d end;    // Q
    bool leftward = false;
    double rotation = 0.0;   // a, readable
    host::Vector3d along;    // u
    host::Vector3d across;   // n
    double characterWidth;   // c
    host::Point3d textBase;  // B
    int justification = kBaselineLeft;
};

// Steps 1 to 4 shared by both layouts: the preview emptied, the moving vertex replaced by the
// snapped point, the shelf's frame. False when the preview cannot be opened.
bool BeginLayout(host::BlockReference& preview, const host::Point3d& snapped, bool final,
                 Shelf& shelf)
{
    if (!AnnoPlace_ClearPreview(preview))
        return false;
    AnnoPlacementState& state = AnnoPlace_State();
    std::vector<host::Point3d>& leader = state.leader;
    // The last vertex is the moving one and is replaced on each call; a lone first vertex is
    // fixed, so the point is added after it. Only a final call on a complete leader keeps the
    // vertices as they are and ignores the snapped point.
    if (!(final && state.leaderComplete)) {
        if (leader.size() >= 2)
            leader.pop_back();
        leader.push_back(snapped);
    }
    if (leader.size() < 2)
        return false;
    shelf.start = leader[leader.size() - 2];
    shelf.end = leader.back();
    // A vertical shelf that runs downward counts as leftward too, so its text is right-justified
    // at the shelf's start.
    shelf.leftward = shelf.end.x < shelf.start.x ||
                     (shelf.end.x == shelf.start.x && shelf.end.y < shelf.start.y);
    shelf.rotation = AnnoPlace_ReadableDirection(shelf.start, shelf.end);
    shelf.along = Along(shelf.rotation);
    shelf.across = Along(shelf.rotation + std::numbers::pi / 2.0);
    const double scale = state.drawingScale;
    shelf.characterWidth = state.textSize * state.widthFactor * scale;
    const host::Vector3d lift = shelf.across * (state.gap * scale);
    const host::Vector3d inset = shelf.along * shelf.characterWidth;
    // The inset follows the readable direction, not the drawn one, hence the change of sign. With
    // readable angle 0, a leftward shelf from (10, 0), lift 1 and characters of 2.5, the text
    // starts at (7.5, 1).
    shelf.textBase = shelf.leftward ? shelf.start + lift - inset : shelf.start + lift + inset;
    shelf.justification = shelf.leftward ? kBaselineRight : kBaselineLeft;
    return true;
}

std::unique_ptr<host::Entity> LeaderPolyline(const std::vector<host::Point3d>& vertices)
{
    auto line = std::make_unique<host::Polyline>();
    for (const host::Point3d& vertex : vertices)
        (void)line->AddVertexAt(line->NumVerts(), host::Point2d(vertex.x, vertex.y));
    AnnoPlace_SetLeaderProperties(*line);
    return line;
}

// The texts keep the order of state.items, so one index serves both lists in the stacked layout.
std::vector<std::wstring> ItemTexts()
{
    std::vector<std::wstring> texts;
    for (const AnnoSizeItem& item : AnnoPlace_State().items)
        texts.push_back(AnnoPlace_ItemText(item));
    return texts;
}

// Looks for a neighbour that differs; none means all are equal, which also holds for an empty list
// and a single text.
bool AllEqual(const std::vector<std::wstring>& texts)
{
    return std::adjacent_find(texts.begin(), texts.end(), std::not_equal_to<>()) == texts.end();
}

// f and v of the stacked lines: how far apart along the previous segment the lines lie so that
// each is (1.6 × T + G) × S above the next, and the unit vector toward the vertex before P.
void LineStep(const Shelf& shelf, double& step, host::Vector3d& toward)
{
    step = 0.0;
    toward = host::Vector3d(0, 0, 0);
    const std::vector<host::Point3d>& leader = AnnoPlace_State().leader;
    if (leader.size() < 3)
        return;
    const host::Point3d before = leader[leader.size() - 3];
    toward = Unit(before - shelf.start);
    const AnnoPlacementState& state = AnnoPlace_State();
    // The wanted rise is measured square to the shelf, but the lines move along the previous
    // segment. A rise of 500 with that segment at 45 degrees to the shelf gives a step of about
    // 707.
    const host::Vector3d up =
        shelf.across * ((state.linePitch * state.textSize + state.gap) * state.drawingScale);
    const host::Line parallel(shelf.start + up, shelf.end + up);
    const host::Line previous(shelf.start, before);
    std::vector<host::Point3d> met;
    // Both lines are extended because the crossing may lie beyond their ends. When the previous
    // segment runs parallel to the shelf there is no crossing and the step stays 0.
    if (host::IntersectWith(parallel, previous, host::Intersect::ExtendBoth, met) ==
            host::Status::Ok &&
        !met.empty())
        step = shelf.start.DistanceTo(met.front());
}

// One item that fails does not keep the following ones from being written back.
void WriteBackAll()
{
    const std::size_t count = AnnoPlace_State().items.size();
    for (std::size_t i = 0; i < count; ++i)
        (void)AnnoPlace_WriteBackItem(i);
}

}  // namespace

void AnnoPlace_AddLeaderVertex(const host::Point3d& point)
{
    AnnoPlacementState& state = AnnoPlace_State();
    if (!state.leader.empty() || state.items.empty()) {
        state.leader.push_back(point);
        return;
    }
    host::Point3d first;
    host::Point3d second;
    host::Point3d foot = point;
    // The foot is set back to the picked point on failure, since the call may already have written
    // to it.
    if (GetPartEndPoints(state.items.front().part, first, second) == 0 &&
        PerpendicularFoot(first, second, point, foot) != 0)
        foot = point;
    state.leader.push_back(foot);
}

host::Point3d AnnoPlace_SnapLeaderPoint(const host::Point3d& base, const host::Point3d& cursor,
                                        double angleStepDeg)
{
    // The two-point angle runs from 0 to a full turn, as the whole-degree conversion expects.
    double direction = std::atan2(cursor.y - base.y, cursor.x - base.x);
    // A cursor straight below the base gives -90 degrees here, which becomes 270.
    if (direction < 0.0)
        direction += 2.0 * std::numbers::pi;
    const double degrees = hostutil::RadiansToDialogDegrees(direction);
    const double snapped = hostutil::DialogDegreesToRadians(SnapToStep(degrees, angleStepDeg));
    const double distance = std::hypot(cursor.x - base.x, cursor.y - base.y);
    // The point swings around the base at the cursor's full distance; it is not projected onto the
    // snapped direction.
    return {base.x + distance * std::cos(snapped), base.y + distance * std::sin(snapped), 0.0};
}

void AnnoPlace_DrawWithLeader(host::BlockReference& preview, const host::Point3d& cursor,
                              bool final)
{
    const AnnoPlacementState& state = AnnoPlace_State();
    const std::vector<host::Point3d>& leader = state.leader;
    if (leader.empty())
        return;
    // With two or more vertices the last one is still moving, so the one before it is the base. It
    // is copied because the layout changes the list.
    const host::Point3d base = leader.size() == 1 ? leader[0] : leader[leader.size() - 2];
    const host::Point3d snapped = AnnoPlace_SnapLeaderPoint(base, cursor, state.angleStep);
    if (state.direction == 0)
        AnnoPlace_DrawStacked(preview, snapped, final);
    else
        AnnoPlace_DrawInline(preview, snapped, final);
}

void AnnoPlace_DrawStacked(host::BlockReference& preview, const host::Point3d& snapped, bool final)
{
    Shelf shelf;
    if (!BeginLayout(preview, snapped, final, shelf))
        return;
    AnnoPlacementState& state = AnnoPlace_State();
    const std::vector<std::wstring> texts = ItemTexts();
    double widest = 0.0;  // W
    for (const std::wstring& text : texts)
        widest = std::max(widest, AnnoPlace_MeasureText(text));
    // Equal texts share one line; the minimum with 1 keeps an empty list at zero lines.
    const std::size_t lines = AllEqual(texts) ? std::min<std::size_t>(1, texts.size()) : texts.size();
    double step = 0.0;  // f
    host::Vector3d toward;  // v
    LineStep(shelf, step, toward);
    const bool withTexts = state.leaderComplete;
    if (withTexts)
        for (std::size_t j = 0; j < lines; ++j) {
            // The last item lies on the shelf and the earlier ones further along the previous
            // segment: of three items, item 2 gets no shift and item 0 gets two steps.
            const std::size_t item = lines - 1 - j;
            AnnoPlace_Emit(preview,
                           AnnoPlace_MakeNoteText(texts[item], shelf.textBase + toward * (step * j),
                                                  shelf.rotation, shelf.justification,
                                                  state.items[item].kind == kAnnoWiringItem),
                           final);
        }
    // The picked end only gives the direction; the length now comes from the widest text. This
    // must precede the polyline and the copies below, which read the new end from the state.
    if (final) {
        state.leader.pop_back();
        state.leader.push_back(shelf.start + Unit(shelf.end - shelf.start) *
                                                 (widest + kShelfExtraCharacters *
                                                               shelf.characterWidth));
    }
    AnnoPlace_Emit(preview, LeaderPolyline(state.leader), final);
    if (withTexts && lines > 1) {
        const host::Point3d from = state.leader[state.leader.size() - 2];
        const host::Point3d to = state.leader.back();
        for (std::size_t j = 1; j < lines; ++j) {
            const host::Vector3d shift = toward * (step * j);
            auto copy = std::make_unique<host::Line>(from + shift, to + shift);
            AnnoPlace_SetLeaderProperties(*copy);
            AnnoPlace_Emit(preview, std::move(copy), final);
        }
    }
    if (final) {
        AnnoPlace_DrawArrows();
        WriteBackAll();
    }
}

void AnnoPlace_DrawInline(host::BlockReference& preview, const host::Point3d& snapped, bool final)
{
    Shelf shelf;
    if (!BeginLayout(preview, snapped, final, shelf))
        return;
    AnnoPlacementState& state = AnnoPlace_State();
    const std::vector<std::wstring> texts = ItemTexts();
    std::wstring line;
    // A single text stands for all only when every one is equal. Otherwise repeats stay: A, A, B
    // becomes "A,A,B".
    if (texts.size() <= 1 || AllEqual(texts)) {
        line = texts.empty() ? std::wstring() : texts.front();
    } else {
        for (const std::wstring& text : texts)
            line += (line.empty() ? L"" : L",") + text;
    }
    const double width = AnnoPlace_MeasureText(line);  // E
    if (state.leaderComplete)
        AnnoPlace_Emit(preview,
                       AnnoPlace_MakeNoteText(line, shelf.textBase, shelf.rotation,
                                              shelf.justification,
                                              !state.items.empty() &&
                                                  state.items.front().kind == kAnnoWiringItem),
                       final);
    if (final) {
        // The reach follows the readable direction, so a leftward shelf subtracts it from its
        // start.
        const host::Vector3d reach =
            shelf.along * (width + kShelfExtraCharacters * shelf.characterWidth);
        state.leader.pop_back();
        state.leader.push_back(shelf.leftward ? shelf.start - reach : shelf.start + reach);
    }
    AnnoPlace_Emit(preview, LeaderPolyline(state.leader), final);
    if (final) {
        AnnoPlace_DrawArrows();
        WriteBackAll();
    }
}
