// One undo of the flexible-duct route drag in the current drawing and in its linked drawing: the
// counterparts of the removed parts go there too, and the counterpart of the part the route now
// ends with is re-made to its second length point and linked again.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/route/kduct_route_undo.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <vector>

namespace {

using tarvo::duct::flex::KDuctPieceState;
using tarvo::duct::flex::KDuctPieceSwitches;

constexpr int kUndoLinkedPieceKind = 1;
// As in the current drawing: end type 1 keeps the piece's start, and the route group is looked
// for by the duct route kind, so that the re-made piece stays in its group.
constexpr int kUndoLinkedEndType = 1;
constexpr int kUndoLinkedGroupKind = 2;

// The route engines draw as the linked document's role asks while its counterpart is re-made:
// as section in a section drawing, else as plan. The switches are as before afterwards.
class UndoLinkedSwitches {
public:
    explicit UndoLinkedSwitches(bool linkedIsSection) : m_saved(KDuctPieceState())
    {
        KDuctPieceState().sectionSwitch = linkedIsSection ? 1 : 0;
        KDuctPieceState().planSwitch = linkedIsSection ? 0 : 1;
    }
    ~UndoLinkedSwitches()
    {
        KDuctPieceState().sectionSwitch = m_saved.sectionSwitch;
        KDuctPieceState().planSwitch = m_saved.planSwitch;
    }
    UndoLinkedSwitches(const UndoLinkedSwitches&) = delete;
    UndoLinkedSwitches& operator=(const UndoLinkedSwitches&) = delete;

private:
    KDuctPieceSwitches m_saved;
};

// The counterpart piece runs from its start to its second length point e again: the parts that
// followed it there are gone. The re-made piece (the piece itself when it cannot be re-made)
// and e; nullopt when the piece has fewer than two length points.
struct UndoRemadeCounterpart {
    host::ObjectId piece;
    host::Point3d end;
};
std::optional<UndoRemadeCounterpart> RemakeCounterpartToLength(host::ObjectId counterpart)
{
    std::vector<host::Point3d> lengthPoints;
    host::ObjectId piece = counterpart;
    (void)KxComn_GetConnectPoint(piece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    host::Point3d start;
    host::Point3d end;
    if (lengthPoints.size() < 2 || RuleComn_rootPoint(counterpart, start, end, false) != 0)
        return std::nullopt;
    const host::ObjectId remade =
        RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, counterpart, end, lengthPoints[1],
                           kUndoLinkedEndType, kUndoLinkedGroupKind);
    return UndoRemadeCounterpart{remade.IsNull() ? counterpart : remade, lengthPoints[1]};
}

// A re-linked pair: the route's last part and its re-made counterpart. The section piece's
// KX_PLANE names the plan piece followed by the view-direction code, the plan piece's names the
// section piece alone.
struct UndoPlaneLinks {
    host::ObjectId last;
    host::ObjectId counterpart;
    bool linkedIsSection = false;
    std::wstring code;
};
void WriteUndoPlaneLink(host::ObjectId target, host::ObjectId partner, bool targetIsSection,
                        const std::wstring& code)
{
    const host::StringList extras{code};
    (void)KxceComn_SetPlane(partner, target, targetIsSection ? &extras : nullptr,
                            tarvo::kPlaneLinkApp);
}

// In the linked document (current now): the counterpart T of the route's last part S, re-made
// when it is a piece; the palette's linked-route object and point follow it. The links between
// a re-made T and S, of which the caller writes S's once its own document is current again;
// nullopt when nothing is to be linked.
std::optional<UndoPlaneLinks> RelinkUndoCounterpart(CKDuctView& palette, host::Document& linked,
                                                    int linkedRole)
{
    if (palette.m_routePartIds.empty())
        return std::nullopt;
    const host::ObjectId last = palette.m_routePartIds.back();
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(last, linked, nullptr, &counterpart) != 0 || counterpart.IsNull())
        return std::nullopt;
    const bool linkedIsSection = linkedRole == CSecCtrl::kSectionDrawingRole;
    std::optional<UndoPlaneLinks> links;
    {
        const UndoLinkedSwitches switches(linkedIsSection);
        std::optional<UndoRemadeCounterpart> remade;
        if (KDuctCore_GetPartKind(counterpart) == kUndoLinkedPieceKind)
            remade = RemakeCounterpartToLength(counterpart);
        if (remade) {
            counterpart = remade->piece;
            palette.m_planEndPoint = remade->end;
            const std::wstring code = tarvo::DirectionCodeOf(palette.m_direction.SelectedText());
            links = UndoPlaneLinks{last, counterpart, linkedIsSection, code};
        } else {
            palette.m_planEndPoint = RuleComn_getInsertPos(counterpart);
        }
    }
    palette.m_planEndId = counterpart;
    if (links)
        WriteUndoPlaneLink(links->counterpart, last, linkedIsSection, links->code);
    return links;
}

}  // namespace

void KDuctCore_UndoLastSegment(dragdata* drag, CKDuctView* palette)
{
    if (drag == nullptr || palette == nullptr)
        return;
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(current, linked))
        linked = nullptr;

    host::ObjectIdList linkedIds;
    KDuctCore_UndoSegmentStep(drag, palette, linkedIds, linked);

    auto& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    if (state.levelChangeCountdown != 0) {
        palette->m_levelChangeRequest = 0;
        state.levelChangeDirection = 0;
        state.levelChangeCountdown = 0;
        if (palette->m_undoIds.empty())
            CKDuctView_EnableLevelButtons(*palette, 0);
    }

    if (linked == nullptr || linkedIds.empty())
        return;
    std::optional<UndoPlaneLinks> links;
    {
        const tarvo::duct::PlaneDocumentFrame frame(
            linked, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
        if (!frame.IsOpen())
            return;
        const int role = CSecCtrl::GetDocumentRole(linked);
        palette->m_planEndId = host::ObjectId();
        links = RelinkUndoCounterpart(*palette, *linked, role);
        for (const host::ObjectId id : linkedIds)
            (void)RuleComn_eraseAll(id);
        linked->FlushGraphics();
        linked->UpdateDisplay();
    }
    // The last part's own record, written with its document current again.
    if (!links)
        return;
    WriteUndoPlaneLink(links->last, links->counterpart, !links->linkedIsSection, links->code);
}
