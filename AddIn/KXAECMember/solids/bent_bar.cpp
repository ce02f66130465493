/*
 * Builds a bent round bar by revolving a disc, and lets the user drag it into place.
 * AecMember_PlotBentBar makes the preview and starts the drag; AecMember_BarUpdate moves and turns
 * that same solid instead of rebuilding it. This relies on the shared state's start point and
 * preview angle matching the solid's current pose. On acceptance a new bar is built at the
 * accepted point, and the command is queued again.
 */
#include "AddIn/KXAECMember/solids/bent_bar.h"

#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/placement/member_placement.h"
#include "AddIn/KXAECMember/solids/grating.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/solids.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/editor/command_line.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <optional>

namespace aecmember {

namespace {

constexpr double kBendDeg = 90.0;

host::Matrix3d TurnAbout(const host::Point3d& at, double angleRad)
{
    return host::Matrix3d::Rotation(angleRad, {0.0, 0.0, 1.0}, at);
}

}  // namespace

int AecMember_BuildBentBar(const host::Point3d& at, double height, double angleRad,
                           double radius, double length, std::unique_ptr<host::Solid3d>& solid)
{
    // The incoming z is ignored; the height argument decides the level.
    const host::Point3d point(at.x, at.y, height);
    host::Circle disc(point, {0.0, 0.0, 1.0}, radius);
    if (const host::Database* db = host::WorkingDatabase())
        disc.SetDatabaseDefaults(*db);
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(disc, region)) {
        host::Print(kNoRegionMessage);
        return -2;
    }
    std::unique_ptr<host::Solid3d> made;
    // With the point at (0, 0), radius 10 and length 100, the axis passes through (-10, -90) at
    // the bar's height. It rises at 45 degrees in the x-z direction.
    if (!Steel3D_RevolveRegion(*region, {point.x - radius, point.y + radius - length, height},
                               {1.0, 0.0, 1.0}, kBendDeg, made) ||
        !made) {
        host::Print(kNoBarSolidMessage);
        return -3;
    }
    (void)made->TransformBy(TurnAbout(point, angleRad));
    // The caller's pointer is assigned only on success, so it keeps its former value on an error
    // return.
    solid = std::move(made);
    return 0;
}

void AecMember_PlotBentBar()
{
    CAECMemberDlg* palette = MemberPalette();
    if (palette == nullptr)
        return;
    MemberState& state = State();
    // Set before the drag so that AecMember_Accept commits a bar and not a member.
    state.bentBarDrag = true;
    state.angleChanged = false;
    // A change left over from before would otherwise cancel the new drag at its first update.
    state.settingsChanged = false;
    const PaletteValues values = AecMember_ReadPalette(*palette);
    std::unique_ptr<host::Solid3d> bar;
    if (AecMember_BuildBentBar(state.startPoint, values.mountingHeight, values.angleRad,
                               state.settings.barRadius, state.settings.barLength, bar) != 0) {
        state.bentBarDrag = false;
        return;
    }
    // The sizes are copied so that the committed bar has those of the preview, even if the
    // settings change later.
    state.bentBarRadius = state.settings.barRadius;
    state.bentBarLength = state.settings.barLength;
    state.bentBarPreviewAngleRad = values.angleRad;
    // The start point must equal the preview's real position, height included, because the first
    // move is measured from it.
    state.startPoint.z = values.mountingHeight;
    state.skipFirstUpdate = true;
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(bar.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    (void)drag.Dynamic(L"鋼材設置点", &AecMember_Accept, &AecMember_CancelDrag,
                       &AecMember_BarUpdate, nullptr, nullptr, nullptr);
    drag.RemoveAll(0);
    // Cleared however the drag ended, so that the next member drag is not taken for a bar.
    state.bentBarDrag = false;
}

void AecMember_BarUpdate(dragdata* data)
{
    CAECMemberDlg* palette = MemberPalette();
    if (data == nullptr || data->drag == nullptr || palette == nullptr)
        return;
    CDrag& drag = *data->drag;
    MemberState& state = State();
    const PaletteValues values = AecMember_ReadPalette(*palette);
    // The preview is never rebuilt with new sizes, so a settings change ends the drag through a
    // queued cancel. The flag is cleared first, so the command is sent once per change.
    if (state.settingsChanged) {
        drag.SetEntEnable(0, 0);
        state.settingsChanged = false;
        (void)ApiComn_sendCommand(L"CANCELCMD", true, false, true);
        return;
    }
    if (state.skipFirstUpdate) {
        state.skipFirstUpdate = false;
        drag.SetEntEnable(0, 0);
        return;
    }
    auto* bar = drag.Length() > 0 ? host::Cast<host::Solid3d>(drag.At(0)) : nullptr;
    if (bar == nullptr)
        return;
    // Only a move while the angle stays: the solid is turned again only when it changed.
    const host::Point3d to(data->point.x, data->point.y, values.mountingHeight);
    (void)bar->TransformBy(host::Matrix3d::Translation(to - state.startPoint));
    // The turn is the difference from the angle already applied: a preview at 30 degrees and a
    // palette at 45 turns by 15. It comes after the move because it pivots on the new position.
    if (state.angleChanged) {
        (void)bar->TransformBy(TurnAbout(to, values.angleRad - state.bentBarPreviewAngleRad));
        state.bentBarPreviewAngleRad = values.angleRad;
        state.angleChanged = false;
    }
    // Keeps the next move relative: after a step to x 100, a cursor at x 150 moves the bar by 50.
    state.startPoint = to;
    drag.SetEntEnable(0, 1);
}

void AecMember_CommitBentBar()
{
    CAECMemberDlg* palette = MemberPalette();
    if (palette == nullptr)
        return;
    MemberState& state = State();
    const PaletteValues values = AecMember_ReadPalette(*palette);
    std::unique_ptr<host::Solid3d> bar;
    if (AecMember_BuildBentBar(state.startPoint, values.mountingHeight, values.angleRad,
                               state.bentBarRadius, state.bentBarLength, bar) == 0) {
        host::Entity* entity = bar.release();
        // A nonzero result means the drawing did not take the entity, so it is deleted here. The
        // command is queued again in either case.
        if (KxComn_addEntity(entity, nullptr) != 0)
            delete entity;
    }
    (void)ApiComn_sendCommand(L"KX_PLOT_AECMARUMAGE", false, true, true);
}

}  // namespace aecmember
