/*
 * Draws a steel member by dragging a preview and adding a newly built member on acceptance.
 * AecMember_PlotBeam sets the start point and mode flags in the shared MemberState and starts the
 * drag, whose callbacks rebuild the preview, accept or cancel. The palette is read again at each
 * of the update and commit steps, so edits made during the drag take effect. A successful build at
 * commit leads to the command being queued again, which gives continuous placement. The accept and
 * cancel callbacks also serve the bent bar drag.
 */
#include "AddIn/KXAECMember/placement/member_placement.h"

#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/placement/member_el.h"
#include "AddIn/KXAECMember/solids/bent_bar.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/drag/height_pick.h"
#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/members.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <memory>

namespace aecmember {

namespace {

constexpr wchar_t kMemberLayer[] = L"0";
constexpr int kVerticalType = 1;
constexpr int kLevelType = 0;

// The preview or final member of the palette's values between the ends, on layer "0" by layer;
// null without a drawing.
std::unique_ptr<host::AecStructuralMember> NewMember(const PaletteValues& values,
                                                     const MemberEnds& ends, bool vertical)
{
    // A negative anchor, meaning no choice, falls back to 0. Colour index 256 below is the host's
    // "by layer" value.
    auto member = Steel_NewMember(values.size, vertical ? kVerticalType : kLevelType, ends.start,
                                  ends.end, values.anchor < 0 ? 0 : values.anchor,
                                  values.angleRad);
    if (member) {
        (void)member->SetLayer(kMemberLayer);
        (void)member->SetColorIndex(256);
    }
    return member;
}

void TellEqualHeights()
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), kEqualHeightsMessage, L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Question);
}

// Drops the drag's preview members but the last one.
void KeepLastPreview(CDrag& drag)
{
    // Removal is from the front, so the newest preview survives and ends up at index 0, the index
    // the update function enables.
    while (drag.Length() > 1)
        drag.Remove(0, 0);
}

}  // namespace

MemberEnds EndsOf(const PaletteValues& values, bool vertical, const host::Point3d& start,
                  const host::Point3d& end)
{
    // The picked point's z is never used. A vertical member at (500, 200) with heights 0 and 3000
    // runs from (500, 200, 0) to (500, 200, 3000). A horizontal one slopes when the two heights
    // differ.
    if (vertical)
        return {{end.x, end.y, values.startHeight}, {end.x, end.y, values.endHeight}};
    return {{start.x, start.y, values.startHeight}, {end.x, end.y, values.endHeight}};
}

void AecMember_PlotBeam()
{
    CAECMemberDlg* palette = MemberPalette();
    if (palette == nullptr)
        return;
    MemberState& state = State();
    const PaletteValues values = AecMember_ReadPalette(*palette);
    if (state.verticalMode) {
        // A vertical member with both ends at one height would have no length, so the drag is
        // refused before it starts.
        if (values.levelEnds) {
            TellEqualHeights();
            return;
        }
        // Vertical mode asks for no start point; the origin is a placeholder until the drag
        // supplies the position.
        state.startPoint = state.endPoint = host::Point3d();
    } else {
        const host::Answer<host::Point3d> picked =
            host::PromptPoint({.prompt = L"\n鋼材始点:"});
        if (picked.status != host::Status::Normal)
            return;
        state.startPoint = state.endPoint = picked.value;
    }
    (void)Steel3D_EnsureMemberStyle(values.size);
    host::ObjectId layer;
    // The layer has to exist before NewMember assigns it to the preview.
    if (!Steel_EnsureLayer(kMemberLayer, layer)) {
        host::PrintF(L"\n画層(%s)の作成に失敗しました。", std::wstring(kMemberLayer));
        return;
    }
    // Both points are still equal here, so a horizontal preview has no extent in plan until the
    // first update moves its end to the cursor.
    auto preview = NewMember(values, EndsOf(values, state.verticalMode, state.startPoint,
                                            state.endPoint), state.verticalMode);
    if (!preview)
        return;
    // In vertical mode the first update hides the preview, which still stands at the placeholder
    // origin. In horizontal mode this clears a flag left by an earlier drag.
    state.skipFirstUpdate = state.verticalMode;
    CDrag drag(0);
    // The callbacks reach the drag through this pointer; AecMember_BeamUpdate returns at once when
    // it is null.
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    if (!state.verticalMode)
        drag.SetBasePoint(state.startPoint);
    (void)drag.Dynamic(state.verticalMode ? L"鋼材設置点" : L"鋼材終点", &AecMember_Accept,
                       &AecMember_CancelDrag, &AecMember_BeamUpdate, nullptr, nullptr, nullptr);
    drag.RemoveAll(0);
}

void AecMember_BeamUpdate(dragdata* data)
{
    CAECMemberDlg* palette = MemberPalette();
    if (data == nullptr || data->drag == nullptr || palette == nullptr)
        return;
    CDrag& drag = *data->drag;
    MemberState& state = State();
    const PaletteValues values = AecMember_ReadPalette(*palette);
    // The heights can be made equal in the palette while the drag runs. The preview is then hidden
    // and the drag ended by a queued cancel command.
    if (state.verticalMode && values.levelEnds) {
        TellEqualHeights();
        drag.SetEntEnable(0, 0);
        state.settingsChanged = false;
        (void)ApiComn_sendCommand(L"CANCELCMD", true, false, true);
        return;
    }
    (void)Steel3D_EnsureMemberStyle(values.size);
    if (state.skipFirstUpdate) {
        state.skipFirstUpdate = false;
        drag.SetEntEnable(0, 0);
        return;
    }
    if (drag.Length() == 0)
        return;
    // The new preview is built before the old one is removed, so a failed build leaves the last
    // good preview in place.
    auto preview =
        NewMember(values, EndsOf(values, state.verticalMode, state.startPoint, data->point),
                  state.verticalMode);
    if (!preview)
        return;
    (void)drag.Append(preview.release(), nullptr, 1);
    // Trimming must follow the append and precede the enabling, because index 0 is the new member
    // only once the old one is gone.
    KeepLastPreview(drag);
    drag.SetEntEnable(0, 1);
}

int AecMember_Accept(dragdata* data)
{
    if (data == nullptr)
        return 0;
    MemberState& state = State();
    // The points are stored before committing, since both commit functions take the position from
    // the state and not from the drag data.
    state.endPoint = data->point;
    // Vertical members and bent bars have a single placement point, so the start follows the
    // accepted point. A horizontal member keeps the start picked earlier.
    if (state.verticalMode || state.bentBarDrag)
        state.startPoint = data->point;
    if (state.bentBarDrag)
        AecMember_CommitBentBar();
    else
        AecMember_CommitMember();
    return 0;
}

int AecMember_CancelDrag(dragdata* /*data*/)
{
    MemberState& state = State();
    // Clearing the flag keeps a later member drag from being accepted as a bent bar. The rotation
    // offset is dropped too, so it does not carry over past a cancel.
    state.bentBarDrag = false;
    state.rotationOffsetDeg = 0.0;
    return 0;
}

void AecMember_CommitMember()
{
    CAECMemberDlg* palette = MemberPalette();
    host::Database* db = host::WorkingDatabase();
    if (palette == nullptr || db == nullptr)
        return;
    MemberState& state = State();
    const PaletteValues values = AecMember_ReadPalette(*palette);
    (void)Steel3D_EnsureMemberStyle(values.size);
    // Built directly and not through NewMember, because the final member gets its layer from the
    // route rules below instead of layer "0".
    auto member = Steel_NewMember(values.size, state.verticalMode ? kVerticalType : kLevelType,
                                  EndsOf(values, state.verticalMode, state.startPoint,
                                         state.endPoint).start,
                                  EndsOf(values, state.verticalMode, state.startPoint,
                                         state.endPoint).end,
                                  values.anchor < 0 ? 0 : values.anchor, values.angleRad);
    // Returning here also ends the repetition, as the command is not queued again.
    if (!member)
        return;
    Steel_ApplyRouteLayer(*member, values.size.empty() ? std::wstring() : values.kind);
    host::ObjectId id;
    // The model space record is open for writing only within this statement, so it is closed
    // before the EL record is written. The id stays null if opening or appending fails, which
    // skips that record.
    if (auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
        if (auto added = space->AppendEntity(std::move(member)))
            id = *added;
    if (palette->m_elMode && !id.IsNull()) {
        const std::wstring floor = palette->SelectedFloor();
        (void)WriteMemberEl(id, floor,
                            FloorElevation(floor, palette->m_floorNames, palette->m_storeyHeights));
    }
    (void)ApiComn_sendCommand(L"KX_PLOT_AECBEAM", false, true, true);
}

void AecMember_GetBeamInfo()
{
    CAECMemberDlg* palette = MemberPalette();
    if (palette == nullptr)
        return;
    double height = 0.0;
    // Any result other than a read height leaves the palette unchanged.
    if (Steel3D_PickHeight(height, L"\n高さをセットする鋼材を選択") == HeightPick::Read)
        AecMember_SetMountingHeight(*palette, height);
}

}  // namespace aecmember
