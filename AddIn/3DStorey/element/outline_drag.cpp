/*
 * Runs one interactive rectangle drag and hands back the accepted corners. DragOutline keeps the
 * drag's state on its own stack and publishes it through g_running, which the callbacks and
 * SetDragAngle use while the drag runs. OnMove replaces the preview, OnAccept stores the cursor,
 * and DragOutline computes the final corners from that once the drag is over.
 */
#include "AddIn/3DStorey/element/outline_drag.h"

#include "AddIn/3DStorey/element/outline_corners.h"
#include "AddIn/3DStorey/storey/element_params.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace storey {

namespace {

constexpr wchar_t kDragPrompt[] = L"3D躯体生成";

// What the drag's callbacks share: the start point, the angle, the first update still to come
// and the accepted cursor.
struct OutlineDragState {
    host::Point3d start;
    double angleDeg = 0.0;
    double level = 0.0;
    bool firstUpdate = true;
    std::optional<host::Point3d> accepted;
};

// Points into DragOutline's stack frame, so it must be null again before that function returns;
// null also means that no drag runs.
OutlineDragState* g_running = nullptr;

std::unique_ptr<host::Polyline> Rectangle(const std::array<host::Point3d, 4>& c)
{
    auto polyline = std::make_unique<host::Polyline>();
    // Five vertices for four corners: i = 4 wraps to corner 0, which closes the preview's outline.
    // Z is dropped here.
    for (int i = 0; i < 5; ++i) {
        const host::Point3d& p = c[static_cast<std::size_t>(i % 4)];
        (void)polyline->AddVertexAt(i, {p.x, p.y});
    }
    return polyline;
}

void OnMove(dragdata* d)
{
    if (g_running == nullptr || d == nullptr || d->drag == nullptr)
        return;
    if (g_running->firstUpdate) {
        g_running->firstUpdate = false;
        return;
    }
    CDrag& drag = *d->drag;
    // Entry 0 is the start point's marker and stays; a second entry is the previous rectangle,
    // removed so that one preview shows at a time.
    if (drag.Length() > 1)
        drag.Remove(drag.Length() - 1, 0);
    (void)drag.Append(
        Rectangle(DragCorners(g_running->start, d->point, g_running->angleDeg)).release(), nullptr,
        1);
}

int OnAccept(dragdata* d)
{
    if (g_running != nullptr && d != nullptr)
        g_running->accepted = d->point;
    return 0;  // the drag ends
}

// Leaves accepted empty, which DragOutline turns into "no outline".
int OnCancel(dragdata* /*d*/)
{
    return 0;
}

}  // namespace

std::optional<std::array<host::Point3d, 4>> DragOutline(const host::Point3d& start)
{
    const ElementParams& params = CurrentElement();
    // Angle and level are copied at the start. SetDragAngle changes this copy, not
    // CurrentElement(), and the level stays fixed for the whole drag.
    OutlineDragState state{start, params.angleDeg, params.baseLevel, true, std::nullopt};
    g_running = &state;
    {
        CDrag drag(0);
        drag.Data().drag = &drag;
        (void)drag.Append(new host::PointEntity(start), nullptr, 0);
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        (void)drag.Dynamic(kDragPrompt, &OnAccept, &OnCancel, &OnMove, nullptr, &state, nullptr);
    }
    // Cleared after the inner block, so the state is still reachable while the CDrag object is
    // being destroyed.
    g_running = nullptr;
    if (!state.accepted)
        return std::nullopt;
    return AcceptedCorners(start, *state.accepted, state.angleDeg, state.level);
}

void SetDragAngle(double angleDeg)
{
    if (g_running != nullptr)
        g_running->angleDeg = angleDeg;
}

bool DragRuns()
{
    return g_running != nullptr;
}

}  // namespace storey
