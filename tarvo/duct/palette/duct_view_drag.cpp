// What the duct palette does on each notification of the drag of a route being drawn: the route
// callbacks run in order, the route ended by their result or by an empty input, the height mode
// switched with Alt, and the entities the drag may pick.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/palette/duct_route_finish.h"
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/palette/duct_view_route_end_stand.h"
#include "tarvo/duct/piece/route_piece_links.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/route/route_undo.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
namespace bid = tarvo::duct::buttons;
namespace res = tarvo::res;

constexpr int kEmptyInput = -1;
constexpr int kAskPointAgain = -1;
constexpr int kRouteStartAttrKind = 2;
constexpr int kFirstPairConnection = 3;
constexpr wchar_t kEqualConnectKeyword[] = L"EC1";
// Route kinds the drag may pick: equipment (0) and duct routes (2); flexible ducts are neither.
constexpr int kEquipmentRouteKind = 0;
using kxcomn::route::kDuctRouteKind;
constexpr const wchar_t* kPickableNames[] = {L"KK", L"RT", L"RB"};

// Height modes 1, 2 and 3 (left edge, centre, right edge): the shape variant of each, the note.
struct HeightModeRow {
    int shapeVariant;
    unsigned note;
};
constexpr HeightModeRow kHeightModes[] = {
    {1, res::kHeightModeLeftNote}, {0, res::kHeightModeCentreNote}, {2, res::kHeightModeRightNote}};
constexpr int kCentreMode = 2;

bool InHeightModes(int mode)
{
    return mode >= 1 && mode <= 3;
}

bool AttributeTransferOn()
{
    const tarvo::duct::DuctOptionSwitches& o = tarvo::duct::DuctOptions();
    return o.rvmVariant || o.ductRouteAttributes;
}

// What every end of a route gives back to the palette besides its own step.
void RestorePlanControls(CDuctView& palette)
{
    palette.EnableControls(1, 2);
    if (AttributeTransferOn())
        ctl::Enable(palette.Item(bid::kAttributeChangeButton), false);
}

void ResetRouteHeight(CDuctView& palette)
{
    tarvo::duct::DuctEngine().routeHeightHeld = false;
    palette.m_nHeightMode = kCentreMode;
    DuctCore_BuildRouteStartAttrs(kRouteStartAttrKind, tarvo::duct::RouteStartAttrRows());
}

}  // namespace

int CDuctView::OnDragPoint(dragdata* drag)
{
    if (drag == nullptr)
        return 1;
    m_pDrag = drag->drag;
    if (m_pDrag != nullptr)
        m_pDrag->SetLocate(1, 1, nullptr, nullptr);
    m_ptCursor = host::CursorPos();
    return tarvo::duct::RunRouteCallbacks(drag, m_routePieceIds, this, 0).updateReply;
}

int CDuctView::OnDragAccept(dragdata* drag)
{
    using namespace tarvo::duct;
    if (drag == nullptr)
        return 0;
    HideRouteAttrPane();
    const host::KeyModifiers held = host::HeldModifiers();
    if (!held.alt && !held.shift) {
        if (m_routePieceIds.empty() && InHeightModes(m_nHeightMode) && drag->drag != nullptr)
            drag->drag->SetBasePoint(drag->point);
        if (drag->status != kEmptyInput) {
            const RouteCallbackRound round = RunRouteCallbacks(drag, m_routePieceIds, this, 1);
            if (round.routeEnd != 0) {
                // The even connection of results 2 and 3 and the continuation are the route end's.
                (void)DuctView_FinishRoute(*this, m_routePieceIds, round.routeEnd);
                RestorePlanControls(*this);
                return 0;
            }
            if (round.callsMade > 0 && round.lastResult == 0)
                return 1;
            DuctPaletteValues& values = DuctPaletteGlobals();
            if (!m_routePieceIds.empty() && values.linkedSectionState == 0 && m_pDrag != nullptr)
                values.linkedSectionState = 2;
            return 1;
        }
        // Empty input: the route ends as it stands.
        DuctCore_EvenConnectLastPair(drag, m_routePieceIds, this);
        const bool continuing = RouteContinuationOn();
        (void)DuctView_FinishRoute(*this, m_routePieceIds, 1);
        if (continuing && DuctEngine().routeContinuation == 1)
            DuctEngine().routeContinuation = 2;
        RestorePlanControls(*this);
        ResetRouteHeight(*this);
        return 0;
    }
    if (held.shift && !held.alt) {
        const host::WindowHandle button = Item(bid::kShapeChangeButton);
        (void)host::Send(Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(bid::kShapeChangeButton),
                                          host::notify::kButtonClicked),
                         button.AsLParam());
        return kAskPointAgain;
    }
    DuctEngineState& engine = DuctEngine();
    if (engine.dragState1 != 0)
        return kAskPointAgain;
    const bool forceCentre =
        ctl::InSectionDrawing() ||
        host::EqualCaseless(m_divisionList.ChosenText(), tarvo::LoadText(res::kRoundDuct)) ||
        IsToolCheckOn() == 0 ||
        (!m_routePieceIds.empty() && DuctCore_IsRoundShape(m_routePieceIds.back()) != 0) ||
        engine.dragState2 != 0 || m_engineDoubles[0] != 0.0 || m_engineDoubles[1] != 0.0;
    m_nHeightMode =
        forceCentre || !InHeightModes(m_nHeightMode) ? kCentreMode : m_nHeightMode % 3 + 1;
    const HeightModeRow& mode = kHeightModes[m_nHeightMode - 1];
    host::Print(tarvo::LoadText(mode.note));
    if (!m_routePieceIds.empty()) {
        const host::Point3d base = engine.dragState2 != 0
                                       ? drag->point
                                       : DuctCore_GetOffsetPoint(m_nHeightMode, drag->point);
        if (drag->drag != nullptr)
            drag->drag->SetBasePoint(base);
    } else {
        (void)host::SetVarPoint(L"LASTPOINT", drag->point);
    }
    m_nShapeVariant = mode.shapeVariant;
    return kAskPointAgain;
}

int CDuctView::OnDragCancel(dragdata* drag)
{
    using namespace tarvo::duct;
    DuctCore_EvenConnectLastPair(drag, m_routePieceIds, this);
    EndRouteDrawing();
    HideRouteAttrPane();
    // A stand-duct end chosen from the drag menu cancelled the drag: the route ends there.
    DuctView_FinishRouteWithStand(this);
    // A drag ended for the linked section keeps the route's pieces: their section is drawn
    // once the section drawing stands (KX_DUCT_CURSEC), and the next route starts afresh.
    if (m_strPendingCommand != L"KX_DUCT_CURSEC")
        m_routePieceIds.clear();
    m_routeGroupIds.clear();
    m_engineIds.clear();
    RestorePlanControls(*this);
    ResetRouteHeight(*this);
    return 0;
}

int CDuctView::OnDragEntity(dragdata* drag)
{
    constexpr int kAccept = 0;
    constexpr int kRefuse = 1;
    if (drag == nullptr)
        return kRefuse;
    const host::ObjectId id = drag->locate.id;
    int kind = -1;
    int second = 0;
    if (KxceComn_GetRouteKind(id, kind, second) != 0 ||
        (kind != kEquipmentRouteKind && kind != kDuctRouteKind))
        return kRefuse;
    const int busDuct = tarvo::duct::DuctPaletteGlobals().busDuctMode == 1 ? 1 : 0;
    if (DuctCore_GetBD1(id) != busDuct)
        return kRefuse;
    // The part's name: its block's, or the one its element record keeps for an anonymous block.
    const std::wstring name = tarvo::duct::PartNameOf(id);
    for (const wchar_t* prefix : kPickableNames) {
        if (name.starts_with(prefix))
            return kAccept;
    }
    return kRefuse;
}

int CDuctView::OnDragUndo(dragdata* drag)
{
    DuctCore_UndoRouteStep(drag, this);
    return 1;
}

int CDuctView::OnDragHeightPick(dragdata* /*drag*/)
{
    double height = 0.0;
    if (!KxceComn_PickHeight(height, nullptr) || height == host::WtoF(m_strFL))
        return 0;
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    m_strFL = KxComn_RealFormat(height, options.realDecimals, 1);
    // The picked height becomes the list's choice, so the next route is drawn at it.
    if (const int row = m_flList.FindOrAddNumber(m_strFL, -1); row >= 0)
        m_flList.Choose(row);
    tarvo::duct::ShowFLList(*this);
    ctl::AnnounceSelection(Handle(), ids::kFLList, Item(ids::kFLList));
    if (options.rvmVariant || options.elRoute)
        UpdateHeightDisplay(5);
    return 0;
}

int CDuctView::OnDragOption(dragdata* drag)
{
    if (drag == nullptr || !host::EqualCaseless(drag->optionKeyword, kEqualConnectKeyword))
        return 1;
    if (ctl::IsChecked(Item(ids::kEqualConnectCheck))) {
        const host::ObjectIdList pair =
            tarvo::duct::RouteEndEvenPair(m_routePieceIds, kFirstPairConnection);
        if (!pair.empty())
            DuctCore_EvenConnectLastPair(drag, pair, this);
    }
    if (drag->drag != nullptr)
        drag->drag->RemoveOption(kEqualConnectKeyword);
    return 1;
}

int CDuctView::OnDragWindowMessage(dragdata* drag)
{
    // The mouse moving over another drawing may carry the route into its linked plan or section.
    if (drag == nullptr || drag->message == nullptr || drag->message->id != host::msg::kMouseMove ||
        !m_bFollowDocuments || drag->messageDocument == nullptr)
        return 0;
    host::Document* current = host::DocumentManager::Get().Current();
    if (current != nullptr && current != drag->messageDocument)
        OnDragOverOtherDocument(current, drag->messageDocument);
    return 0;
}
