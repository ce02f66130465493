// The flexible-duct palette as the report window of the route drag: each notification handed to
// the route engine, the side mode switched with Alt at an entered point, the entities the drag
// may pick, the height pick, the carry into the linked drawing when the pointer enters it, and
// what waits for a document's activation.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/flexduct/palette/kduct_palette_host.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string_view>
#include <vector>

namespace {

namespace ids = tarvo::flexduct::palette_ids;
namespace ctl = tarvo::duct::controls;

// Answers what the running route drag asks, by filling a result value and returning whether the
// message was handled. OnDragMessage is the entry: it passes moves, undo, cancel and accepted
// points on, while window messages and document activation go to methods of their own. An empty
// m_routePartIds means that no part of the route is laid yet, and several methods branch on it.
// The carry between drawings runs in two halves: OnDragWindowMessage posts the click that starts
// it, and OnDocumentActivated later resumes from m_planEndId and m_planEndPoint once the pending
// document becomes active.
constexpr int kFlexAnswerDiscard = -1;
constexpr int kFlexCentreSide = 2;
constexpr int kFlexEquipmentKind = 0;
constexpr int kFlexRouteKind = 2;
constexpr int kFlexStraightClass = 1;
constexpr int kFlexStandClass = 5;
constexpr const wchar_t* kFlexPickableNames[] = {L"KK", L"RT", L"RB"};
constexpr wchar_t kFlexRoundKind[] = L"丸ダクト";
constexpr int kFlexPartNameLength = 260;

// Side modes 1, 2 and 3 (left edge, centre, right edge): the shape variant and the note of each.
struct FlexSideRow {
    int shapeVariant;
    unsigned note;
};
// Indexed by side mode minus 1, so the row order has to follow modes 1, 2, 3. The variant is not
// the mode number: centre, mode 2, carries variant 0, and the right edge, mode 3, carries variant
// 2.
constexpr FlexSideRow kFlexSides[] = {{1, tarvo::res::kHeightModeLeftNote},
                                      {0, tarvo::res::kHeightModeCentreNote},
                                      {2, tarvo::res::kHeightModeRightNote}};

// Guards the index into kFlexSides. A mode outside the range, such as 0, leaves the base point
// alone in OnDragAccept and becomes centre in SwitchSideMode.
bool FlexSideMode(int mode)
{
    return mode >= 1 && mode <= 3;
}

host::Document* FlexCurrentDocument()
{
    return host::DocumentManager::Get().Current();
}

// Looks only at the piece's first two connect points and treats both directions of a run alike. A
// piece with fewer than two points has no direction and counts as off the axes.
bool FlexRunsAlongAnAxis(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(piece);
    if (points.size() < 2)
        return false;
    int degrees = RuleComn_getIntAngle(points[0], points[1]);
    // The remainder keeps the sign of a negative angle, hence the second turn: -90 gives 270 here,
    // and the step below folds it to 90, which passes. 180 folds to 0, while 225 folds to 45 and
    // fails.
    degrees = ((degrees % 360) + 360) % 360;
    if (degrees >= 180)
        degrees -= 180;
    return degrees == 0 || degrees == 90;
}

// The entities the drag may pick: equipment, and flexible-duct parts among the duct routes,
// whose part names begin "KK", "RT" or "RB".
bool FlexPickable(const dragdata* drag)
{
    if (drag == nullptr)
        return false;
    const host::ObjectId id = drag->locate.id;
    int kind = -1;
    int second = 0;
    // A non-zero return counts as failure, so an entity whose kind cannot be read is not pickable.
    if (KxceComn_GetRouteKind(id, kind, second) != 0)
        return false;
    // Equipment passes without the flexible-duct test. A route part needs an answer of exactly 1,
    // so any other value rejects it.
    if (kind != kFlexEquipmentKind && (kind != kFlexRouteKind || IsFlexibleDuctPart(id) != 1))
        return false;
    wchar_t buffer[kFlexPartNameLength] = {};
    if (KxComn_GetIDByBlockName(id, buffer) != 0)
        return false;
    const std::wstring_view name(buffer);
    // The match is case-sensitive and only at the start: "RT200" passes, "rt200" and "XRT" do not.
    // An empty name matches no prefix.
    for (const wchar_t* prefix : kFlexPickableNames)
        if (name.starts_with(prefix))
            return true;
    return false;
}

}  // namespace

// Returning false leaves result untouched for the caller. lParam is read as drag data before the
// id is known, but the activation message uses only wParam.
bool CKDuctPaletteWindow::OnDragMessage(host::Message& m, host::LResult& result)
{
    auto* drag = reinterpret_cast<dragdata*>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            // m_pDrag is replaced only by a non-null drag, so a move without one keeps the last
            // drag known.
            if (drag != nullptr && drag->drag != nullptr)
                m_pDrag = drag->drag;
            KDuctView_OnDragMove(*this, drag);
            result = 1;
            return true;
        case DRAGMSG_CANCEL:
            result = KDuctView_OnDragCancel(*this);
            ShowRouteEndLevel();
            return true;
        case DRAGMSG_ACCEPT:
            result = OnDragAccept(drag);
            // Zero is taken as the end of the route, and that includes the zero answered for null
            // drag data. The discard answer of -1 after an Alt switch is not zero, so the FL field
            // stays as it is while the route goes on.
            if (result == 0)
                ShowRouteEndLevel();
            return true;
        case DRAGMSG_LOCATE:
            // The answer is the reverse of the test: 0 for a pickable entity, 1 for one to pass
            // over.
            result = FlexPickable(drag) ? 0 : 1;
            return true;
        case DRAGMSG_FOCUS:
            result = 0;
            return true;
        case DRAGMSG_UNDO:
            KDuctView_OnDragUndo(*this, drag);
            result = 1;
            return true;
        case DRAGMSG_FREE:
            tarvo::flexduct::PickFlexDuctHeight();
            result = 0;
            return true;
        case DRAGMSG_WINMSG:
            OnDragWindowMessage(drag);
            result = 0;
            return true;
        case ids::kDocumentActivated:
            OnDocumentActivated(m.wParam);
            result = 0;
            return true;
        default:
            return false;
    }
}

int CKDuctPaletteWindow::OnDragAccept(dragdata* drag)
{
    if (drag == nullptr)
        return 0;
    if (host::HeldModifiers().alt) {
        // Alt with a point switches the side the route runs along; the point is not taken.
        SwitchSideMode(*drag);
        return kFlexAnswerDiscard;
    }
    // Before the first part exists, the entered point itself becomes the base, and this has to
    // happen before the point is handed on. Once parts exist this step is skipped.
    if (m_routePartIds.empty() && FlexSideMode(m_sideAlignMode) && drag->drag != nullptr)
        drag->drag->SetBasePoint(drag->point);
    return KDuctView_OnDragAccept(*this, drag);
}

void CKDuctPaletteWindow::ShowRouteEndLevel()
{
    // After a route the FL field is free again; the system mode keeps it at "0", normalised as
    // when the field is left.
    const host::WindowHandle level = Item(ids::kFLList);
    if (!tarvo::Settings().keitouMode) {
        ctl::Enable(level, true);
        return;
    }
    // Member and control are both set to "0" here, so they already agree when the posted
    // focus-loss notification is handled.
    m_strFL = L"0";
    level.SetText(m_strFL);
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kFLList),
                                      static_cast<unsigned>(host::notify::kComboKillFocus)),
                     level.AsLParam());
}

// Works out the next mode, prints its note, moves the base to match, then stores the mode in both
// the palette and the shared drag state.
void CKDuctPaletteWindow::SwitchSideMode(dragdata& drag)
{
    tarvo::duct::flex::KDuctDragState& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    // Before the first part the shape comes from the kind chosen in the palette; afterwards it
    // comes from the last part laid, whatever the palette now says.
    const bool rectangular = m_routePartIds.empty()
                                 ? m_strKind != kFlexRoundKind
                                 : KDuctCore_IsRoundShape(m_routePartIds.back()) == 0;
    // One of these conditions is enough to rule out the edges. A round kind in the palette does so
    // even when the last part laid is rectangular.
    const bool centreOnly =
        CSecCtrl::GetDocumentRole(FlexCurrentDocument()) == CSecCtrl::kSectionDrawingRole ||
        m_strKind == kFlexRoundKind || !ctl::IsChecked(Item(ids::kLineToggle)) || !rectangular ||
        state.locatedStart;
    // The remainder cycles 1 to 2, 2 to 3 and 3 back to 1. A forced or out-of-range mode becomes
    // 2, so the table index below is within 0 to 2.
    m_sideAlignMode = centreOnly || !FlexSideMode(m_sideAlignMode) ? kFlexCentreSide
                                                                   : m_sideAlignMode % 3 + 1;
    const FlexSideRow& side = kFlexSides[m_sideAlignMode - 1];
    host::Print(tarvo::LoadText(side.note));
    if (!m_routePartIds.empty()) {
        // A located start keeps the drag's own base point; otherwise the base moves to the stored
        // point of the chosen side.
        host::Point3d base = m_dragBasePoint;
        if (!state.locatedStart)
            base = m_sideAlignMode == 1   ? state.sideLeft
                   : m_sideAlignMode == 3 ? state.sideRight
                                          : state.sideCentre;
        if (drag.drag != nullptr)
            drag.drag->SetBasePoint(base);
    } else {
        (void)host::SetVarPoint(L"LASTPOINT", drag.point);
    }
    state.rememberedSideMode = m_sideAlignMode;
    m_sideAlignCounter = side.shapeVariant;
}

void CKDuctPaletteWindow::OnDragWindowMessage(const dragdata* drag)
{
    // The pointer entering the other drawing of a plan/section pair carries the route there.
    if (drag == nullptr || drag->message == nullptr || drag->message->id != host::msg::kMouseMove ||
        drag->messageDocument == nullptr || !m_autoSwitch || m_planEndId.IsNull() ||
        m_routePartIds.empty())
        return;
    // Equal roles post nothing, so moving about within the starting drawing has no effect. A
    // plan-with-sections target skips the axis tests below and goes straight to the posted button
    // click.
    const int startRole = CSecCtrl::GetDocumentRole(CDrag::GetActiveDocument());
    const int targetRole = CSecCtrl::GetDocumentRole(drag->messageDocument);
    if (startRole == targetRole || (targetRole != CSecCtrl::kPlanWithSectionsRole &&
                                    targetRole != CSecCtrl::kSectionDrawingRole))
        return;
    if (targetRole == CSecCtrl::kSectionDrawingRole) {
        // A section shows only runs along its axes.
        const int startClass = KDuctCore_GetPartKind(m_planEndId);
        // Only the straight and stand classes may start a carry into a section. The stand needs no
        // axis test; the straight piece does.
        if (startClass != kFlexStraightClass && startClass != kFlexStandClass)
            return;
        if (startClass == kFlexStraightClass && !FlexRunsAlongAnAxis(m_planEndId))
            return;
        const host::ObjectId last = m_routePartIds.back();
        // The last part is tested as well as the plan end, but only when it is straight; another
        // class does not stop the carry. back() relies on the emptiness test at the top.
        if (KDuctCore_GetPartKind(last) == kFlexStraightClass && !FlexRunsAlongAnAxis(last))
            return;
    }
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kPlanSection),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     Item(ids::kPlanSection).AsLParam());
}

void CKDuctPaletteWindow::OnDocumentActivated(host::WParam wParam)
{
    // An activation with another wParam returns with the pending state intact, so the wait
    // continues.
    if (wParam != 1 || m_pPendingDocument == nullptr)
        return;
    const bool busy = !m_pPendingDocument->IsQuiescent();
    if (!m_planEndId.IsNull()) {
        // The route goes on in the activated drawing from where the carry left it.
        (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", busy, true, false);
        // The end piece and point are set up after the route command is sent and before its first
        // point follows as text.
        CDrag::InitObjID(m_planEndId, m_planEndPoint, 1);
        // Only x and y are sent, with six decimals: 1200.5 and 300 become
        // "1200.500000,300.000000".
        const std::wstring point = host::Format(L"%lf,%lf", m_planEndPoint.x, m_planEndPoint.y);
        (void)ApiComn_sendCommand(point.c_str(), false, true, false);
        // Clearing the id keeps a later activation from resuming the same route, and also stops
        // OnDragWindowMessage from posting another carry until an end is set again.
        m_planEndId = host::ObjectId{};
    } else if (m_standPending) {
        (void)ApiComn_sendCommand(L"KX_KDUCT_STAND", busy, true, false);
        m_standPending = false;
    }
    // Cleared even when neither branch had work, so one matching activation uses up the wait.
    m_pPendingDocument = nullptr;
}
