#include "AddIn/KXIsoPipe/shared/area_drag.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/polyline.h"
#include "host/editor/sysvars.h"

#include <cmath>

namespace kxisopipe {

namespace {

// The foot of the cursor on the line through base in the unit direction across.
host::Point3d Across(const host::Point3d& base, double acrossX, double acrossY,
                     const host::Point3d& cursor)
{
    const double t = (cursor.x - base.x) * acrossX + (cursor.y - base.y) * acrossY;
    return {base.x + t * acrossX, base.y + t * acrossY, base.z};
}

AreaDrag* AreaOf(dragdata* drag)
{
    return drag == nullptr ? nullptr : static_cast<AreaDrag*>(drag->userData);
}

void ShowPreview(dragdata& drag, const AreaDrag& area)
{
    if (drag.entities.empty())
        return;
    if (!drag.entityEnabled.empty())
        drag.entityEnabled[0] = area.previewShown ? 1u : 0u;
    auto* outline = host::Cast<host::Polyline>(drag.entities[0]);
    if (outline == nullptr)
        return;
    for (int i = 0; i < 5; ++i) {
        const host::Point3d& p = area.preview[static_cast<std::size_t>(i)];
        if (i < outline->NumVerts())
            (void)outline->SetPointAt(i, {p.x, p.y});
        else
            (void)outline->AddVertexAt(i, {p.x, p.y});
    }
}

}  // namespace

std::optional<std::array<host::Point3d, 5>> AreaRectangle(const host::Point3d& first,
                                                          const host::Point3d& second,
                                                          const host::Point3d& cursor)
{
    // The far side runs along the edge's plan angle A through the cursor; it meets the lines
    // through the two edge points at A + 90 degrees.
    const double a = std::atan2(second.y - first.y, second.x - first.x);
    const double acrossX = std::cos(a + M_PI / 2.0);
    const double acrossY = std::sin(a + M_PI / 2.0);
    if (!std::isfinite(acrossX) || !std::isfinite(acrossY))
        return std::nullopt;
    const host::Point3d onSecond = Across(second, acrossX, acrossY, cursor);
    const host::Point3d onFirst = Across(first, acrossX, acrossY, cursor);
    return std::array<host::Point3d, 5>{first, second, onSecond, onFirst, first};
}

void FollowCursor(AreaDrag& area, const host::Point3d& cursor)
{
    if (area.points.empty()) {
        area.previewShown = false;
        return;
    }
    area.previewShown = true;
    if (area.points.size() == 1) {
        area.preview = {area.points[0], cursor, cursor, cursor, cursor};
        return;
    }
    if (const auto rectangle = AreaRectangle(area.points[0], area.points[1], cursor))
        area.preview = *rectangle;
}

bool TakePick(AreaDrag& area, const host::Point3d& cursor)
{
    if (area.points.size() < 2) {
        area.points.push_back(cursor);
        return true;
    }
    // The rectangle through the pick itself: a typed point comes without a cursor move before it.
    FollowCursor(area, cursor);
    area.points.assign(area.preview.begin(), area.preview.begin() + 4);
    return false;
}

void StepBack(AreaDrag& area)
{
    if (!area.points.empty())
        area.points.pop_back();
}

void IsoPipe_WindowPreviewCallback(dragdata* drag)
{
    AreaDrag* area = AreaOf(drag);
    if (area == nullptr)
        return;
    FollowCursor(*area, drag->point);
    ShowPreview(*drag, *area);
}

int IsoPipe_WindowPickCallback(dragdata* drag)
{
    AreaDrag* area = AreaOf(drag);
    if (area == nullptr)
        return 0;
    if (TakePick(*area, drag->point)) {
        if (area->points.size() == 2 && drag->drag != nullptr)
            drag->drag->DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        return 1;
    }
    (void)host::SetVarInt(L"ORTHOMODE", 1);
    return 0;
}

void IsoPipe_WindowStepBackCallback(dragdata* drag)
{
    if (AreaDrag* area = AreaOf(drag))
        StepBack(*area);
}

}  // namespace kxisopipe
