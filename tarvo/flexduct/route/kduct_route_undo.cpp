// The removal of the last flexible-duct segment in the current drawing: the last route piece,
// then the fittings and symbols before it back to the piece before them, which is re-made to
// run on to where they began.
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/flexduct/route/kduct_route_undo.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/route/kduct_segment_drag.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "host/base/numbers.h"

#include <algorithm>

namespace {

using tarvo::duct::flex::KDuctDragSetupState;
using tarvo::duct::flex::KDuctDragState;
using tarvo::duct::flex::segment_drag::SegSetBasePoint;

constexpr int kUndoPieceKind = 1;
constexpr int kUndoRiserStartKind = 5;  // detailed kind of an "RBS-" / "RBSn" symbol
constexpr int kUndoStraightPreviewKind = 0;
constexpr int kUndoMergeEndType = 1;  // the end that is not the given one stays
// The route rules look for the piece's route group by route kind: flexible-duct parts are duct
// parts (KX_LINK kind 2). Group kind 1 would find none, and the re-made piece would drop out of
// the route's group.
constexpr int kUndoRouteGroupKind = 2;
// The hopper projection: the part before the erased piece, or the symbol being erased.
constexpr int kUndoHopperBeforePiece = 2;
constexpr int kUndoHopperItself = 1;

bool IsUndoPiece(host::ObjectId id)
{
    return KDuctCore_GetPartKind(id) == kUndoPieceKind;
}

void RemoveUndoEntry(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// The part's counterpart in the linked document goes to the out list.
void NoteUndoCounterpart(host::ObjectId part, host::Document* linked, host::ObjectIdList& out)
{
    if (linked == nullptr)
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(part, *linked, nullptr, &counterpart) == 0 && !counterpart.IsNull())
        out.push_back(counterpart);
}

// The part leaves the drawing and both lists.
void EraseUndoPart(host::ObjectId part, CKDuctView& palette)
{
    (void)RuleComn_eraseAll(part);
    RemoveUndoEntry(palette.m_undoIds, part);
    RemoveUndoEntry(palette.m_routePartIds, part);
}

// The drag goes on from point with nothing but a new rubber band.
void RestartBandAt(dragdata& data, CKDuctView& palette, const host::Point3d& point)
{
    data.drag->RemoveAll(1);
    (void)KDuctCore_AppendRubberBand(point, point, &data, palette);
    SegSetBasePoint(data, palette, point);
}

// The palette now shows the piece the route ends with: its height and sizes, as whole numbers,
// become the drag's start values.
void TakeUndoValuesFromPalette(const CKDuctView& palette)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    const int height = host::WtoI(palette.m_strFL);
    state.startHeight = state.previousHeight = state.currentHeight = height;
    state.startWidth = host::WtoI(palette.m_strSizeW);
    state.startDepth = host::WtoI(palette.m_strSizeH);
    state.startDiameter = host::WtoI(palette.m_strSizeD);
}

// The piece the route now ends with re-made from its start to point; it takes the old piece's
// place in both lists. The old piece itself when the route rules made nothing.
host::ObjectId ReopenUndoPiece(host::ObjectId piece, const host::Point3d& point,
                               CKDuctView& palette)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return piece;
    // End type 1 keeps the end that is not the given one: the piece's start stays.
    const host::ObjectId remade = RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, piece, end,
                                                     point, kUndoMergeEndType, kUndoRouteGroupKind);
    if (remade.IsNull())
        return piece;
    std::replace(palette.m_undoIds.begin(), palette.m_undoIds.end(), piece, remade);
    std::replace(palette.m_routePartIds.begin(), palette.m_routePartIds.end(), piece, remade);
    return remade;
}

bool IsSlopedUndoPiece(host::ObjectId piece)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(piece, L"S402")) != 0.0;
}

}  // namespace

void KDuctCore_UndoSegmentStep(dragdata* drag, CKDuctView* palette, host::ObjectIdList& linkedIds,
                               host::Document* linked)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return;
    host::ObjectIdList& undo = palette->m_undoIds;
    if (undo.empty() || !IsUndoPiece(undo.back()))
        return;
    dragdata& data = *drag;

    // The last piece; a is where it began.
    host::ObjectId part = undo.back();
    NoteUndoCounterpart(part, linked, linkedIds);
    host::Point3d a = RuleComn_getInsertPos(part);
    KDuctCore_ProjectUndoPoint(kUndoHopperBeforePiece, *palette, a);
    KxceComn_RehideRoutes(part, &palette->m_routePartIds);
    EraseUndoPart(part, *palette);

    if (undo.empty()) {
        RestartBandAt(data, *palette, a);
        host::ObjectIdList& route = palette->m_routePartIds;
        if (!route.empty())
            route.erase(route.begin(), route.end() - 1);
        return;
    }
    if (IsUndoPiece(undo.back())) {
        // Left as it was, the rubber band would run on from the erased piece's far end, where
        // the route no longer reaches: it starts again where the erased piece began.
        RestartBandAt(data, *palette, a);
        return;
    }

    // The fittings and symbols back to the piece before them.
    while (!undo.empty() && !IsUndoPiece(undo.back())) {
        part = undo.back();
        KxceComn_RehideRoutes(part, &palette->m_routePartIds);
        a = RuleComn_getInsertPos(part);
        KDuctCore_ProjectUndoPoint(kUndoHopperItself, *palette, a);
        // The riser symbol the route started on stays, and so does its counterpart in the
        // linked document: only the parts erased here have theirs erased there.
        if (undo.size() == 1 && KDuctCore_GetPartKindDetail(part) == kUndoRiserStartKind)
            break;
        NoteUndoCounterpart(part, linked, linkedIds);
        EraseUndoPart(part, *palette);
    }
    if (undo.empty() || !IsUndoPiece(undo.back())) {
        RestartBandAt(data, *palette, a);
        return;
    }

    const host::ObjectId piece = ReopenUndoPiece(undo.back(), a, *palette);
    // The route runs on from the reopened piece as from any part it continues: its type,
    // material and line settings become current; its own sizes and height are then taken exactly.
    (void)KDuctCore_SetCurrentFromRoute(piece, *palette);
    KDuctCore_TakeOverPiece(piece, *palette);
    TakeUndoValuesFromPalette(*palette);
    KDuctCore_Make3DModel(piece, 0, 0);
    // The straight preview's builder leaves the drag's previews as they are, and the band of the
    // erased segment must not be committed with the next one: they go first.
    data.drag->RemoveAll(1);
    const host::Point3d previewPoints[] = {a};
    (void)KDuctCore_DrawRoutePreview(kUndoStraightPreviewKind, drag, previewPoints, 1, *palette);
    (void)KDuctCore_AppendRubberBand(a, a, drag, *palette);
    SegSetBasePoint(data, *palette, a);

    // A sloped piece goes together with the part before it, except in a section drawing.
    if (!tarvo::duct::InLinkedSection() && IsSlopedUndoPiece(piece))
        KDuctCore_UndoLastSegment(drag, palette);
}
