// The undo keyword of the rack drag: the last drawn straight piece taken back.
#include "tarvo/rack/rack_route_callbacks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_height.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvo::rack {
namespace {

// The main dialog bar's level list on its cable-rack page.
constexpr int kBarLevelList = 12102;

host::Point3d UndoFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

void EndSlopeMode(CCRackView& palette)
{
    if (palette.slopeFlag)
        ResetRackSlopeMode(palette);
}

// The linked drawing of the undo running now and the counterparts there of the parts it erased.
struct LinkedUndo {
    host::Document* document = nullptr;
    host::ObjectIdList counterparts;
};
LinkedUndo* ActiveLinkedUndo = nullptr;

// The part's counterpart in the linked drawing; null without one.
host::ObjectId LinkedCounterpart(host::ObjectId part, host::Document& linked)
{
    host::ObjectId counterpart;
    if (GetRackPlanLink(part, linked, nullptr, &counterpart, 0) != 0)
        return {};
    return counterpart;
}

// The part erased with its route-group membership and out of both lists; its insertion point.
// Its counterpart in the linked drawing is collected for the linked half of the undo.
host::Point3d EraseDrawnPart(host::ObjectId part, host::ObjectIdList& pieces, CCRackView& palette)
{
    if (ActiveLinkedUndo != nullptr && ActiveLinkedUndo->document != nullptr) {
        const host::ObjectId counterpart = LinkedCounterpart(part, *ActiveLinkedUndo->document);
        if (!counterpart.IsNull())
            ActiveLinkedUndo->counterparts.push_back(counterpart);
    }
    const host::Point3d at = UndoFlat(RuleComn_getInsertPos(part));
    // The parts crossing it are hidden again without it while it is still there to be left out:
    // their gaps under it close, those under the parts that stay are cut again.
    KxceComn_RehideRoutes(part);
    (void)RuleComn_eraseAll(part);
    host::ObjectIdList& undo = palette.m_madeIds;
    undo.erase(std::remove(undo.begin(), undo.end(), part), undo.end());
    pieces.erase(std::remove(pieces.begin(), pieces.end(), part), pieces.end());
    return at;
}

// The drag begins again at a with a plain piece.
void RestartAt(CDrag& drag, CCRackView& palette, const host::Point3d& a)
{
    drag.RemoveAll(1);
    (void)AppendRackStraightPreview(a, a, drag, palette);
    drag.SetBasePoint(a);
    EndSlopeMode(palette);
}

// The counterpart of the last piece left, in the linked drawing (current there): a straight piece
// is re-made from its start to its second length point and linked with the piece both ways (the
// plan side names the section side with the view letter, the section side names the plan side),
// with the plan/section switch on while a section document is worked in. The part the route goes
// on from there, and the point: that length point, or the counterpart's insertion point.
std::pair<host::ObjectId, host::Point3d> RemakeLinkedCounterpart(host::ObjectId piece,
                                                                 host::ObjectId counterpart,
                                                                 host::Document& linked,
                                                                 CCRackView& palette)
{
    host::Point3d point = UndoFlat(RuleComn_getInsertPos(counterpart));
    if (GetRackPartType(counterpart) != kStraightType)
        return {counterpart, point};
    std::vector<host::Point3d> lengths = duct::LengthPointsOf(counterpart);
    if (lengths.size() < 2)
        lengths = duct::ConnectPointsOf(counterpart);
    host::Point3d start, end;
    if (lengths.size() < 2 || RuleComn_rootPoint(counterpart, start, end, false) != 0)
        return {counterpart, point};
    const bool inSection = CSecCtrl::GetDocumentRole(&linked) == CSecCtrl::kSectionDrawingRole;
    const bool wasSwitched = palette.planSectionSwitch;
    palette.planSectionSwitch = inSection;
    // The counterpart keeps its own size (width and height exchanged in a section drawing).
    const int keptWidth = RackCurrentWidth, keptHeight = RackCurrentHeight;
    const int width = host::WtoI(duct::AttrText(counterpart, L"S121"));
    const int height = host::WtoI(duct::AttrText(counterpart, L"S122"));
    if (width > 0 && height > 0) {
        RackCurrentWidth = inSection ? height : width;
        RackCurrentHeight = inSection ? width : height;
    }
    const host::ObjectId group = RuleComn_getGroupID(counterpart, kRackRouteKind);
    UpdateRackEndSymbols(counterpart);
    const host::Point3d to = UndoFlat(lengths[1]);
    const host::ObjectId remade = RuleComn_rootMerge(&RackCore_MakePieceCurrentSize, counterpart,
                                                     UndoFlat(end), to, 1, kRackRouteKind);
    RackCurrentWidth = keptWidth;
    RackCurrentHeight = keptHeight;
    palette.planSectionSwitch = wasSwitched;
    if (remade.IsNull())
        return {counterpart, point};
    if (!group.IsNull())
        MergeRouteGroups(group, remade);
    UpdateRackEndSymbols(remade);
    const host::ObjectId planSide = inSection ? piece : remade;
    const host::ObjectId sectionSide = inSection ? remade : piece;
    const host::StringList items = duct::DirectionLinkItems(palette.sectionDirectionCode);
    (void)KxceComn_SetPlane(sectionSide, planSide, &items, kPlaneLinkApp);
    (void)KxceComn_SetPlane(planSide, sectionSide, nullptr, kPlaneLinkApp);
    return {remade, to};
}

}  // namespace

void RackCore_UndoLastPiece(dragdata& data, host::ObjectIdList& pieces, CCRackView& palette)
{
    if (data.drag == nullptr)
        return;
    CDrag& drag = *data.drag;
    host::ObjectIdList& undo = palette.m_madeIds;
    const bool section = CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
    if (undo.empty() || (section && undo.size() == 1) ||
        GetRackPartType(undo.back()) != kStraightType)
        return;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    host::Point3d a = EraseDrawnPart(undo.back(), pieces, palette);
    if (undo.empty()) {
        RestartAt(drag, palette, a);
        return;
    }
    // Back to the last straight piece; a 45-degree bend takes the piece before it along, once.
    bool fortyFiveTaken = false;
    while (GetRackPartType(undo.back()) != kStraightType) {
        const bool fortyFive = GetRackPartType(undo.back()) == kFortyFiveType;
        a = EraseDrawnPart(undo.back(), pieces, palette);
        if (undo.empty()) {
            RestartAt(drag, palette, a);
            return;
        }
        if (fortyFive && !fortyFiveTaken && !section && undo.size() >= 2 &&
            GetRackPartType(undo.back()) == kStraightType) {
            fortyFiveTaken = true;
            a = EraseDrawnPart(undo.back(), pieces, palette);
            if (undo.empty()) {
                RestartAt(drag, palette, a);
                return;
            }
        }
    }
    const host::ObjectId last = undo.back();
    host::Point3d start, end;
    if (RuleComn_rootPoint(last, start, end, false) != 0)
        return;
    const host::ObjectId group = RuleComn_getGroupID(last, kRackRouteKind);
    const double level = host::WtoF(duct::AttrText(last, L"S401"));
    if (!section) {
        RackRouteLevel = level;
        const std::wstring levelText = host::Format(L"%g", level);
        RackCore_SetLevelText(levelText, palette);
        // The main dialog bar's level list shows the palette's level too.
        if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
            (void)bar->Control(kBarLevelList).SetText(levelText);
    }
    const double width = host::WtoF(duct::AttrText(last, L"S121"));
    const double height = host::WtoF(duct::AttrText(last, L"S122"));
    RackCurrentWidth = static_cast<int>(section ? height : width);
    RackCurrentHeight = static_cast<int>(section ? width : height);
    // The end that met the erased parts is drawn out to a; the other end stays.
    const bool endMoves = UndoFlat(end).DistanceTo(a) <= UndoFlat(start).DistanceTo(a);
    const host::ObjectId remade = RuleComn_rootMerge(&RackCore_MakePieceCurrentSize, last,
                                                     UndoFlat(endMoves ? end : start), a, 1,
                                                     kRackRouteKind);
    host::Point3d from = UndoFlat(endMoves ? start : end);
    if (!remade.IsNull()) {
        std::replace(pieces.begin(), pieces.end(), last, remade);
        std::replace(undo.begin(), undo.end(), last, remade);
        if (!group.IsNull())
            MergeRouteGroups(group, remade);
        UpdateRackEndSymbols(remade);
        (void)RackCore_TakeSizesFromPart(remade, palette);
        KxceComn_Draw3D(remade, 0, 1);
    }
    (void)RackCore_BuildPreview(0, drag, a, from, UndoFlat(data.point), {}, {}, palette);
    (void)AppendRackStraightPreview(a, a, drag, palette);
    drag.SetBasePoint(a);
    EndSlopeMode(palette);
    RackCore_SetSizeState(w1, h1, w2, h2);
}

void RackCore_UndoWithLinked(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    LinkedUndo linked;
    if (current == nullptr || !CSecCtrl::GetPlanRecord(current, linked.document))
        linked.document = nullptr;
    ActiveLinkedUndo = &linked;
    RackCore_UndoLastPiece(drag, pieces, palette);
    ActiveLinkedUndo = nullptr;
    EndSlopeMode(palette);
    if (linked.document == nullptr || linked.counterparts.empty())
        return;
    // The route goes on in the linked drawing from the counterpart of the last piece left.
    palette.linkedObject = {};
    palette.linkedPoint = {};
    host::ObjectId target;
    if (!pieces.empty())
        target = LinkedCounterpart(pieces.back(), *linked.document);
    const PartnerDocumentScope inLinked(*linked.document);
    if (!inLinked.IsOpen())
        return;
    if (!target.IsNull()) {
        const auto [from, point] =
            RemakeLinkedCounterpart(pieces.back(), target, *linked.document, palette);
        palette.linkedObject = from;
        palette.linkedPoint = point;
    }
    // As in the drawing worked in, the parts crossing each erased counterpart are hidden again
    // without it before it goes, so that their gaps under it close.
    for (const host::ObjectId counterpart : linked.counterparts) {
        KxceComn_RehideRoutes(counterpart);
        (void)RuleComn_eraseAll(counterpart);
    }
    linked.document->FlushGraphics();
    host::UpdateDisplay();
}

void InstallRackRouteDrawing()
{
    RegisterRackCallbackFiller(
        [](std::vector<RackDragCallback>& callbacks) { callbacks.push_back(&RackCore_StartCallback); });
    RackEngine().undoKeyword = [](dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette) {
        RackCore_UndoWithLinked(drag, pieces, palette);
    };
}

}  // namespace tarvo::rack
