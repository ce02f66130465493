// The wire-group hit command and its drag options.
#include "tarvo/routeedit/edit/wire_group_hit.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/model_services.h"
#include "tarvo/routeedit/edit/parallel_wiring_model.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/edit/route_highlight.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace tarvo::routeedit {
namespace {

constexpr int kGroupPieceType = 1;
constexpr int kWiringKind = 3;
constexpr double kReadoutSnapAngle = 15.0;

bool Lists(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The live object a handle text names in the working drawing; null when none.
host::ObjectId LiveObjectOfHandle(const std::wstring& text)
{
    const host::Database* db = host::WorkingDatabase();
    const host::ObjectId id = db != nullptr ? IdOfHandleText(*db, text) : host::ObjectId();
    return id.IsNull() || id.IsErased() ? host::ObjectId() : id;
}

// A clone of the entity outside the drawing joins the drag; false when none could be made.
bool AppendCloneToDrag(CDrag& drag, host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    std::unique_ptr<host::DbObject> copy = entity ? entity->Clone() : nullptr;
    auto* clone = host::Cast<host::Entity>(copy.get());
    if (clone == nullptr || drag.Append(clone, nullptr, 1) == 0)
        return false;
    (void)copy.release();  // the drag owns it now
    return true;
}

// Makes the entity invisible while its preview stands in, remembered so that the drag's end
// shows it again.
void HideForDrag(RouteEditModel& model, host::ObjectId id)
{
    if (Lists(model.hiddenMembers, id) || !KxceComn_IsVisible(id))
        return;
    if (KxceComn_Redraw(id, 2) == host::Status::Normal)
        model.hiddenMembers.push_back(id);
}

void ShowLocateMessage(unsigned text)
{
    (void)host::ShowMessageBox({}, tarvo::LoadText(text), L"", host::MessageBoxButtons::Ok);
}

// The reference piece: a wiring route piece. False when the user cancelled.
bool PickReferencePiece(host::ObjectId& piece, host::Point3d& point)
{
    for (;;) {
        host::ObjectId picked;
        const int result =
            PickRoutePart(picked, piece, point, tarvo::LoadText(tarvo::res::kWireGroupPickPrompt));
        if (result < 0)
            return false;
        if (!piece.IsNull() && PipeComn_PgetPartsType(piece) == kGroupPieceType) {
            if (tarvo::RouteKindOf(piece) == kWiringKind) {
                if (result == kPickNormal)
                    return true;
                continue;
            }
            ShowLocateMessage(tarvo::res::kWireGroupLocateWiring);
            continue;
        }
        ShowLocateMessage(tarvo::res::kWireGroupLocateRoute);
    }
}

// The drawing aids' distance readout with a 15-degree snap.
void EnableDistanceReadout(CDrag& drag)
{
    const tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    const host::FontSpec font = tarvo::drawing_aid::ToFontSpec(aids.font);
    drag.DistEnabled(1, kReadoutSnapAngle, aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 0, aids.font.faceName.empty() ? nullptr : &font, 1);
}

// The mirror watch stays off while the drag runs and its end writes the drawing.
class MirrorWatchOffScope {
public:
    MirrorWatchOffScope() { SetMirrorWatchSuspended(true); }
    ~MirrorWatchOffScope() { SetMirrorWatchSuspended(false); }
    MirrorWatchOffScope(const MirrorWatchOffScope&) = delete;
    MirrorWatchOffScope& operator=(const MirrorWatchOffScope&) = delete;
};

void RunGroupDrag(host::ObjectId piece)
{
    RouteEditState& state = RouteEditStateValue();
    CDrag drag;
    RouteEditModel model;
    state.editMode = 1;
    state.equipmentLinkState = 3;
    state.settleEquipment = false;
    state.pickedRouteKind = kWiringKind;
    // The reference piece's axis is the readout's reference line.
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    state.pickedPieceEnds = {};
    state.axisStart = axis.size() >= 2 ? axis[0] : host::Point3d();
    state.axisEnd = axis.size() >= 2 ? axis[1] : host::Point3d();
    state.pickedParts.clear();
    state.pickedParts.push_back(piece);

    RouteEdit_HighlightPart(piece);
    const int selected = SelectLinkedBlocks(state.pickedParts);
    RouteEdit_UnhighlightPart(piece);
    if (selected != 0)
        return;

    const MirrorWatchOffScope mirrorWatchOff;
    RouteEdit_BuildParallelWiringModel(drag, state.pickedParts, model);
    SetUpWireGroupDragOptions(drag, model);
    EnableDistanceReadout(drag);
    dragdata ending;
    ending.drag = &drag;
    try {
        (void)drag.Dynamic(tarvo::LoadText(tarvo::res::kWireGroupDragPrompt).c_str(),
                           &RouteEdit_OnDragAccept, &RouteEdit_OnDragCancel,
                           &RouteEdit_OnDragMove, nullptr, &model, &RouteEdit_OnDragStart, true,
                           0.0, 1.0, 1.0, 1.0);
    } catch (...) {
        EndRouteEditDrag(&ending, model);
        throw;
    }
    // Also when the drag never ran: the hidden members show again and the records go.
    EndRouteEditDrag(&ending, model);
}

}  // namespace

bool& WireGroupMoveMode()
{
    return RouteEditStateValue().wireGroupHit;
}

void WireGroupHitCommand()
{
    const ScopedRouteEditFlag running(WireGroupMoveMode());
    RunWireGroupHit();
}

void RunWireGroupHit()
{
    host::ObjectId piece;
    host::Point3d point;
    if (!PickReferencePiece(piece, point))
        return;
    RunGroupDrag(piece);
}

void SetUpWireGroupDragOptions(CDrag& drag, RouteEditModel& model)
{
    RouteEditState& state = RouteEditStateValue();
    state.dragEntityCount = drag.Length();
    state.dimensionObjects.clear();
    drag.AddOption(L"WM", tarvo::LoadText(tarvo::res::kRouteEditLinkedMove).c_str());
    drag.SetOptionFunc(&RouteEdit_OnDragKeyword);
    const host::ObjectIdList members = model.members;
    for (const host::ObjectId member : members) {
        HideForDrag(model, member);
        if (!LinkFields(member))
            continue;
        const host::StringList handles =
            hostutil::XDataStrings(member, L"KX_DIMENSION").value_or(host::StringList());
        for (const std::wstring& handle : handles) {
            const host::ObjectId dimension = LiveObjectOfHandle(handle);
            if (dimension.IsNull() || Lists(state.extraSelection, dimension))
                continue;
            const int at = drag.Length();
            if (!AppendCloneToDrag(drag, dimension))
                continue;
            model.members.push_back(dimension);
            HideForDrag(model, dimension);
            state.lastDragTransform = host::Matrix3d::Identity();
            if (state.dimensionObjects.empty()) {
                drag.AddOption(L"DD",
                               tarvo::LoadText(tarvo::res::kRouteEditDimensionsOff).c_str());
                state.dimensionStart = at;
            }
            state.extraSelection.push_back(dimension);
            state.dimensionObjects.push_back(dimension);
        }
    }
}

}  // namespace tarvo::routeedit
