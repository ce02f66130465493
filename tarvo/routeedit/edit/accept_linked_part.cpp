// The placement of a moved part when a route edit is accepted.
#include "tarvo/routeedit/edit/accept_linked_part.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/accept_section_links.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/routeedit/edit/fitting_end_values.h"
#include "tarvo/routeedit/edit/fitting_mirror.h"
#include "tarvo/routeedit/edit/fitting_param_regen.h"
#include "tarvo/routeedit/edit/fitting_regeneration.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <string>

namespace tarvo::routeedit {
namespace {

// The pattern a part is hatched with; "None" for an unhatched part.
constexpr const wchar_t* kNoHatchPattern = L"None";

// Dropping the height makes distances plan distances: from (0, 0, 0) to (300, 400, 50) the
// flattened distance is 500.
host::Point3d FlatPoint(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The piece record that moves the part: the moving piece of its group, else any of its group.
const RouteEditPiece* MovingPieceOfGroup(const RouteEditModel& model, const RouteEditPart& part)
{
    // The first piece found in the group is kept as the fallback, while a piece of type 1 ends the
    // search at once. Null when the group has no piece record.
    const RouteEditPiece* any = nullptr;
    for (const auto& piece : model.pieces) {
        if (!piece || piece->group != static_cast<int>(part.group))
            continue;
        if (piece->type == 1)
            return piece.get();
        if (any == nullptr)
            any = piece.get();
    }
    return any;
}

// A hopper, LJD140/LJD14A tee or LJD111/LJD411 branch takes, in the drawing, the parameters the
// drag worked out for the piece's new end.
void RegenerateForNewEnd(const RouteEditModel& model, const RouteEditPart& part,
                         const host::Point3d& position, const host::Point3d& cursor)
{
    // A part without the record gives an empty list, and the family test below decides whether
    // there is anything to regenerate.
    const host::StringList parameters =
        hostutil::XDataStrings(part.part, L"KX_DUCTPARA").value_or(host::StringList());
    if (AdjustableFamilyOf(part.part, parameters) == AdjustableFamily::None)
        return;
    const RouteEditPiece* piece = MovingPieceOfGroup(model, part);
    if (piece == nullptr)
        return;
    // The part has not been moved yet, so this is its old place. It serves as the start of the
    // move and as the point the arm and side values are taken at, so this function has to run
    // before the part is repositioned.
    const host::Point3d from = tarvo::InsertionPointOf(part.part);
    FittingRegeneration regeneration;
    regeneration.mode = kRegenerateDrawingPart;
    regeneration.firstPart = piece->piece;
    regeneration.secondPart = model.anchor;
    regeneration.fitting = part.part;
    regeneration.scale = 1.0;
    regeneration.first = GetFittingArmValues(model.anchor, piece->piece, part.part, from);
    regeneration.second = GetFittingSideValues(model.anchor, piece->piece, part.part, from);
    // The length of the move in plan; a change of height alone counts as 0.
    regeneration.value = FlatPoint(from).DistanceTo(FlatPoint(position));
    regeneration.reference = FlatPoint(cursor);
    regeneration.jointStart = from;
    regeneration.jointEnd = position;
    RegenerateFittingParams(regeneration, true);
}

void RefreshPart(host::ObjectId id)
{
    (void)RuleComn_blockRefresh(id);
    PipeComn_UpdateDisplay();
}

// Appends in the order found, leaving out null ids and ids already listed: {A, B} followed by {B,
// C} gives A, B, C.
void AddIdsOnce(host::ObjectIdList& to, const host::ObjectIdList& from)
{
    for (const host::ObjectId id : from)
        if (!id.IsNull() && std::find(to.begin(), to.end(), id) == to.end())
            to.push_back(id);
}

}  // namespace

// The order matters. Whatever depends on the old place or look is read first (hatch pattern, start
// of the move, overlapped parts), then the part is mirrored, placed and hatched, and the overlaps
// are collected again at the new place.
int RefitLinkedPart(RouteEditModel& model, CDrag& drag, unsigned index)
{
    if (index >= model.parts.size() || !model.parts[index])
        return -1;
    RouteEditPart& record = *model.parts[index];
    const auto* preview =
        host::Cast<host::BlockReference>(drag.At(static_cast<int>(record.previewIndex)));
    // The opened reference is a temporary that is gone once the condition has been evaluated, so
    // it is not held during the changes below.
    if (preview == nullptr || !host::OpenForRead<host::BlockReference>(record.part))
        return -1;
    const host::Point3d position = preview->Position();
    // Read before the part is changed, so the same pattern can be put back at the end.
    std::wstring hatch = DuctCore_GetHatchName(record.part);
    if (hatch.empty())
        hatch = kNoHatchPattern;

    if (RouteEditStateValue().editChoice != 0)
        RegenerateForNewEnd(model, record, position, drag.Data().point);
    // Called while the part still stands at its old place; the new one is passed in. Does nothing
    // outside a section drawing.
    UpdateSectionPlaneForPart(record.part, position);

    const bool routed = tarvo::RouteKindOf(record.part) > 0;
    bool enlarge = true;
    host::ObjectIdList overlapping;
    // What the part overlaps now must be collected before it moves. Found only afterwards, the
    // objects it leaves behind would be missed and keep lines hidden for a part no longer there.
    if (routed) {
        std::vector<host::ObjectId> found;
        (void)KxceComn_SelectOverlapping(record.part, found, nullptr, &enlarge);
        AddIdsOnce(overlapping, found);
    }

    // The mirror comes before the position, so the part ends on the preview's insertion point
    // whatever the mirroring did to it.
    ApplyPreviewMirrorToPart(record, *preview);
    (void)SetBlockPosition(record.part, position);
    // A part drawn without hatching stays without.
    if (!host::EqualCaseless(hatch, kNoHatchPattern))
        DuctCore_HatchFittingBlock(record.part, hatch.c_str());
    RefreshPart(record.part);

    // Parts without a route kind take no part in the hidden-line work, so they are finished here.
    if (!routed)
        return 0;
    // The second search covers the new place. An object overlapped both before and after is
    // handled once.
    std::vector<host::ObjectId> found;
    (void)KxceComn_SelectOverlapping(record.part, found, nullptr, &enlarge);
    AddIdsOnce(overlapping, found);
    for (const host::ObjectId id : overlapping) {
        if (id == record.part || id.IsErased())
            continue;
        // The undo is the left operand, so it runs for each object that gets here. Lines are
        // hidden afresh and the object redrawn when the undo returned 0 or the object has no route
        // kind.
        if (KxceComn_UndoHide(id) == 0 || tarvo::RouteKindOf(id) == 0) {
            (void)KxceComn_AutoHideEntity(id);
            RefreshPart(id);
        }
    }
    return 0;
}

}  // namespace tarvo::routeedit
