// The rectangles of the hidden-line commands and their drags.
#include "tarvo/routeedit/hidden/hide_rectangle.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "ductform/model/entity_model.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/db/coded_value.h"
#include "host/db/entities/polyline.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Lets the user drag out a rectangle, upright or at an angle, and hides what lies in it.
// RunRectangleDrag keeps the picks in a RectangleDragState that its callbacks reach through the
// drag's user data; RectangleMoved updates the preview and RectangleAccepted collects points until
// it can call the finish function. For the two commands here that leads to HideInRectangle, which
// gathers the objects, grows the outline slightly, cuts each object by it and draws the marks. The
// commands repeat until a drag reports failure.
constexpr double kRectangleGrowth = 0.1;
constexpr int kRectangleSelectionOk = 5100;

// Built once and kept, so the address handed to the selection calls stays valid.
const host::CodedList& RectangleFilter()
{
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

// Works in the plane and ignores z. Equal points give a zero vector instead of a division by zero,
// so a side without length adds no movement.
host::Vector3d UnitFrom(const host::Point3d& from, const host::Point3d& to)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0.0)
        return {};
    return {(to.x - from.x) / length, (to.y - from.y) / length, 0.0};
}

// The outline's edges as a group of lines.
KXGroup* RectangleLineGroup(const std::vector<host::Point3d>& outline)
{
    KXGroup* group = nullptr;
    // A closed outline of five points gives four lines; fewer than two points give no group at
    // all.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        KXEntity* line = KXAllocEntity();
        if (line == nullptr)
            break;
        line->kind = 2;
        line->value[0] = outline[i].x;
        line->value[1] = outline[i].y;
        line->value[3] = outline[i + 1].x;
        line->value[4] = outline[i + 1].y;
        KXGroup* node = KXGrpAppendEntity(group, line);
        // The entity is released in every round, whether or not the append succeeded, so only the
        // group needs freeing later.
        KXFreeEntity(&line);
        if (node == nullptr) {
            KXFreeGroupAll(&group);
            return nullptr;
        }
        // The group starts as null and takes its head from the first appended node; later appends
        // go to that same head.
        if (group == nullptr)
            group = node->head;
    }
    return group;
}

std::optional<host::ObjectIdList> RectangleObjects(const std::vector<host::Point3d>& outline,
                                                   bool select)
{
    if (select) {
        auto set = host::SelectionSet::Select(L"", &RectangleFilter());
        if (!set)
            return std::nullopt;
        return set->Ids();
    }
    // The crossing selection uses the upright box around the outline. For an angled rectangle that
    // box is larger, so objects near its corners can be picked up although they lie outside the
    // outline itself.
    host::Extents3d box;
    for (const host::Point3d& p : outline)
        box.AddPoint(p);
    const double upperRight[3] = {box.Max().x, box.Max().y, 0.0};
    const double lowerLeft[3] = {box.Min().x, box.Min().y, 0.0};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"C", upperRight, lowerLeft, &RectangleFilter(), &name, 0) !=
        kRectangleSelectionOk)
        return std::nullopt;
    return host::SelectionSet(name).Ids();
}

}  // namespace

std::vector<host::Point3d> TwoCornerRectangle(const host::Point3d& first, const host::Point3d& other)
{
    return {{first.x, first.y, 0.0},
            {first.x, other.y, 0.0},
            {other.x, other.y, 0.0},
            {other.x, first.y, 0.0},
            {first.x, first.y, 0.0}};
}

std::vector<host::Point3d> ThreePointRectangle(const host::Point3d& p0, const host::Point3d& p1,
                                               const host::Point3d& cursor)
{
    // The cursor's offset across p0-p1 moves both far corners.
    const host::Vector3d along = UnitFrom(p0, p1);
    const host::Vector3d across(-along.y, along.x, 0.0);
    // Only the cursor's signed distance from the line p0-p1 counts. With p0 = (0,0), p1 = (4,0)
    // and cursor (9,3) the offset is 3 and the far corners are (4,3) and (0,3); a cursor on the
    // other side gives a negative offset. Equal p0 and p1 collapse the rectangle to one point.
    const double offset = (cursor.x - p0.x) * across.x + (cursor.y - p0.y) * across.y;
    const host::Vector3d shift = offset * across;
    return {p0, p1, p1 + shift, p0 + shift, p0};
}

void GrowHideRectangle(std::vector<host::Point3d>& outline)
{
    if (outline.size() != 5)
        return;
    // Each new corner is worked out from the next two old ones, so the old positions must survive
    // the loop.
    const std::vector<host::Point3d> before = outline;
    for (std::size_t k = 0; k < 4; ++k) {
        const host::Point3d& here = before[k];
        const host::Point3d& next = before[(k + 1) % 4];
        const host::Point3d& afterNext = before[(k + 2) % 4];
        // Pushes the corner out along both of its sides. At (0,0) with next (0,5) and afterNext
        // (8,5) the two directions are (0,-1) and (-1,0), so the corner goes to (-0.1,-0.1). It
        // relies on opposite sides being parallel and works for either turning direction.
        outline[k] = here + kRectangleGrowth * UnitFrom(next, here) +
                     kRectangleGrowth * UnitFrom(afterNext, next);
    }
    // The last point repeats the first and must follow it, or the outline would no longer close.
    outline[4] = outline[0];
}

void HideInRectangle(std::vector<host::Point3d> outline, bool select)
{
    // The objects are gathered with the outline as drawn; the growth that follows affects only the
    // cutting lines.
    const std::optional<host::ObjectIdList> objects = RectangleObjects(outline, select);
    if (!objects)
        return;
    GrowHideRectangle(outline);
    KXGroup* group = RectangleLineGroup(outline);
    if (group == nullptr)
        return;
    for (const host::ObjectId id : *objects) {
        std::vector<host::Point3d> points;
        (void)KxceComn_MakeHideLines(group, id, host::ObjectId(), &points, 0.0);
        // Copied because DrawHideMarks empties points and the break marks need the same positions.
        const std::vector<host::Point3d> hidePoints = points;
        tarvo::DrawHideMarks(tarvo::GetHideMarkType(), id, points, std::nullopt);
        BreakMark_DrawAtHidePoints(hidePoints, id);
    }
    // One group serves all the objects, so it is freed only after the loop.
    KXFreeGroupAll(&group);
}

namespace {

// What one rectangle drag keeps: the points taken so far, the form and what a finished
// rectangle (or Enter at the first point) does.
struct RectangleDragState {
    bool threePoint = false;
    // Called without a null check when the last point comes, so it must be set.
    RectangleFinish finish = nullptr;
    // May be null; Enter at the first point is then ignored.
    RectangleEnter enter = nullptr;
    // Holds at most one point for the two-corner form and two for the angled one; the final point
    // goes straight into the outline.
    std::vector<host::Point3d> picks;
};

RectangleDragState& RectangleStateOf(dragdata* drag)
{
    return *static_cast<RectangleDragState*>(drag->userData);
}

// Null when the drag holds no entity or its first one is no polyline; ShowRectangle then does
// nothing.
host::Polyline* RectanglePreviewOf(dragdata* drag)
{
    return drag->entities.empty() ? nullptr : dynamic_cast<host::Polyline*>(drag->entities.front());
}

void ShowRectangle(dragdata* drag, const std::vector<host::Point3d>& vertices)
{
    if (host::Polyline* preview = RectanglePreviewOf(drag))
        for (int i = 0; i < preview->NumVerts() && i < static_cast<int>(vertices.size()); ++i)
            (void)preview->SetPointAt(i, host::Point2d(vertices[static_cast<std::size_t>(i)].x,
                                                       vertices[static_cast<std::size_t>(i)].y));
}

void RectangleMoved(dragdata* drag)
{
    const RectangleDragState& state = RectangleStateOf(drag);
    if (state.picks.empty())
        return;
    if (!state.threePoint) {
        ShowRectangle(drag, TwoCornerRectangle(state.picks[0], drag->point));
    } else if (state.picks.size() == 1) {
        // With one point taken, the four other vertices sit on the cursor, so the preview looks
        // like a single line.
        ShowRectangle(drag, {state.picks[0], drag->point, drag->point, drag->point, drag->point});
    } else {
        ShowRectangle(drag, ThreePointRectangle(state.picks[0], state.picks[1], drag->point));
    }
}

int RectangleAccepted(dragdata* drag)
{
    RectangleDragState& state = RectangleStateOf(drag);
    if (drag->status == static_cast<int>(host::DragStatus::Null)) {
        // Enter counts only before the first point and with a handler; otherwise it is answered
        // with 1, the same value as when more points are needed.
        if (!state.enter || !state.picks.empty())
            return 1;
        state.enter();
        return 0;
    }
    const std::size_t needed = state.threePoint ? 2 : 1;
    if (state.picks.size() < needed) {
        state.picks.push_back(drag->point);
        // Once both base points are taken, the drag switches to the distance setting that the
        // two-corner form has from its start.
        if (state.threePoint && state.picks.size() == 2 && drag->drag)
            drag->drag->DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        return 1;
    }
    const std::vector<host::Point3d> outline =
        state.threePoint ? ThreePointRectangle(state.picks[0], state.picks[1], drag->point)
                         : TwoCornerRectangle(state.picks[0], drag->point);
    // The preview is set to the final outline before finish runs, so both use the same corners.
    ShowRectangle(drag, outline);
    state.finish(outline);
    return 0;
}

int RectangleCancelled(dragdata*)
{
    return 0;
}

void HideInDrawnRectangle(const std::vector<host::Point3d>& outline)
{
    // The setting is read at each finished rectangle, so a change takes effect with the next one.
    HideInRectangle(outline, tarvo::HideConfig().rectangleSelect == 1);
}

}  // namespace

bool RunRectangleDrag(bool threePoint, const wchar_t* prompt, RectangleFinish finish,
                      RectangleEnter enter, const RectangleKeyword* keyword)
{
    // Lives on this function's stack and is passed to Dynamic by address, so the callbacks may use
    // it only while that call runs.
    RectangleDragState state;
    state.threePoint = threePoint;
    state.finish = finish;
    state.enter = enter;
    auto preview = std::make_unique<host::Polyline>();
    // All five vertices are made now because ShowRectangle only moves existing ones and adds none.
    for (int i = 0; i < 5; ++i)
        (void)preview->AddVertexAt(i, host::Point2d(0.0, 0.0));
    CDrag drag;
    // Gives RectangleAccepted a way back to the drag object, which it needs to change the distance
    // setting midway.
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release());
    if (keyword != nullptr) {
        drag.AddOption(keyword->keyword, keyword->text);
        drag.SetOptionFunc(keyword->callback);
    }
    if (threePoint)
        drag.DistEnabled(1, 15.0, 0, 0.0, 0.0, 0, nullptr, 1);
    else
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    return drag.Dynamic(prompt, &RectangleAccepted, &RectangleCancelled, &RectangleMoved, nullptr,
                        &state, nullptr) == 0;
}

void HideSquareCommand()
{
    // No Enter handler is passed, so Enter does not finish a rectangle; the loop ends when the
    // drag returns a non-zero result.
    while (RunRectangleDrag(false, L"隠線範囲を指示", &HideInDrawnRectangle)) {
    }
}

void HideAngledSquareCommand()
{
    while (RunRectangleDrag(true, L"角度矩形を指示", &HideInDrawnRectangle)) {
    }
}
