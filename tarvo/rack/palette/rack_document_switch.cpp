// A running rack route carried between a plan drawing and its linked section drawing.
#include "tarvo/rack/palette/rack_document_switch.h"

#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <optional>
#include <string>

namespace tarvo::rack::palette {
namespace {

namespace ids = view_ids;

// Decides from whole-degree piece angles whether a running route may go on in the other drawing,
// and carries it there by queued messages. A mouse move leads to CheckPlanSectionSwitch, which
// presses the palette's switch button. Later, ActivateRememberedDocument or HandOverStandToPlan
// asks the menu palette to activate the remembered drawing, and OnRackDocumentActivated sends the
// command that resumes the work. The steps share the palette's documentToActivate, linkedObject,
// linkedPoint and verticalPending, which must stay set until the activation message has used them.
constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;
constexpr int kQuarterTurn = 90;

// The direction of a route piece in whole degrees (0 to 359); none for a part that is no
// route-line block.
std::optional<int> PieceAngle(host::ObjectId piece)
{
    host::Point3d start;
    host::Point3d end;
    // A nonzero result means that no end points were found, so start and end must not be used.
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return std::nullopt;
    return RuleComn_getIntAngle(start, end);
}

// Angles above 179 count as their opposite.
int Folded(int angle)
{
    // One subtraction is enough because the input is 0 to 359: 180 becomes 0, 270 becomes 90 and
    // 179 stays. A piece thus counts the same whichever way it was drawn.
    return angle > kHalfTurn - 1 ? angle - kHalfTurn : angle;
}

int Normalised(int angle)
{
    // The remainder keeps the sign of the dividend, so a negative difference needs a full turn
    // added: 10 - 45 = -35 becomes 325, which Folded then turns into 145.
    angle %= kFullTurn;
    return angle < 0 ? angle + kFullTurn : angle;
}

void PostSwitchButton(const CCRackView& palette)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kSwitchButton),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette.Item(ids::kSwitchButton).AsLParam());
}

// Into a section drawing: the target and the last piece must run in the section's plane.
bool CanGoIntoSection(CCRackView& palette)
{
    const int targetType = GetRackPartType(palette.linkedObject);
    if (targetType != kStraightType && targetType != kSlopeSymbolType && targetType != kRiserType)
        return false;
    // A straight target with fewer than two connection points skips the angle test, as do the
    // sloped and riser types.
    if (targetType == kStraightType && CountConnectPoints(palette.linkedObject) > 1) {
        const std::optional<int> angle = PieceAngle(palette.linkedObject);
        if (!angle || (Folded(*angle) != 0 && Folded(*angle) != kQuarterTurn))
            return false;
    }
    const host::ObjectId last = palette.m_ids.back();
    if (GetRackPartType(last) != kStraightType)
        return true;
    const std::optional<int> angle = PieceAngle(last);
    if (!angle)
        return false;
    // The free angle is rounded first because the comparison below is exact, in whole degrees.
    // With a free angle of 30, a piece at 120 or at 300 gives 90, which fits codes B and D only.
    const int freeAngle = static_cast<int>(std::lround(Sections().arbitraryAngleDeg));
    const int along = Folded(Normalised(*angle - freeAngle));
    // The code stays empty if the call sets none, and an empty code is then judged like A, C and
    // F, needing 0.
    std::wstring code;
    (void)KxceComn_GetDirectionCode(palette.Handle(), ids::kDirectionList, code);
    const bool across = code == L"B" || code == L"D";
    return along == (across ? kQuarterTurn : 0);
}

// Into the plan: from a straight target, with the last piece along the X axis.
bool CanGoIntoPlan(const CCRackView& palette)
{
    if (GetRackPartType(palette.linkedObject) != kStraightType)
        return false;
    const std::optional<int> angle = PieceAngle(palette.m_ids.back());
    // The free angle plays no part here; even 1 or 179 degrees is refused.
    return angle && (*angle == 0 || *angle == kHalfTurn);
}

}  // namespace

void OnRackDragWindowMessage(CCRackView& palette, const dragdata& drag)
{
    if (drag.message == nullptr || drag.message->id != host::msg::kMouseMove ||
        drag.messageDocument == nullptr || palette.autoPlanSectionSwitch == 0)
        return;
    // The drawing the drag started in; the current one when the message comes from no loop.
    host::Document* start = CDrag::GetActiveDocument();
    if (start == nullptr)
        start = host::DocumentManager::Get().Current();
    (void)CheckPlanSectionSwitch(palette, start, drag.messageDocument);
}

bool CheckPlanSectionSwitch(CCRackView& palette, host::Document* start, host::Document* under)
{
    // The check for drawn pieces must come first, since both direction tests take the last element
    // of m_ids.
    if (palette.linkedObject.IsNull() || palette.m_ids.empty() || start == nullptr ||
        under == nullptr)
        return false;
    const int startRole = CSecCtrl::GetDocumentRole(start);
    const int underRole = CSecCtrl::GetDocumentRole(under);
    // Equal roles also cover the cursor still being over the start drawing, so ordinary moves end
    // here before any geometry is read.
    if (startRole == underRole)
        return false;
    bool switches = false;
    if (underRole == CSecCtrl::kSectionDrawingRole)
        switches = CanGoIntoSection(palette);
    else if (underRole == CSecCtrl::kPlanWithSectionsRole)
        switches = CanGoIntoPlan(palette);
    if (switches)
        PostSwitchButton(palette);
    return switches;
}

void ActivateRememberedDocument(CCRackView& palette)
{
    // The remembered drawing is not cleared here, because OnRackDocumentActivated ignores the
    // message without it.
    if (palette.documentToActivate == nullptr)
        return;
    (void)host::DocumentManager::Get().EnableActivation();
    if (CKxMenu* menu = MenuPalette())
        (void)host::Post(menu->Handle(), kKxMenuDocument, 1,
                         host::LParamFromPointer(palette.documentToActivate));
}

void OnRackDocumentActivated(CCRackView& palette, host::WParam wParam)
{
    if (wParam != 1 || palette.documentToActivate == nullptr)
        return;
    // Read before the pointer is cleared on the next line. Clearing it first thing makes a
    // repeated activation message do nothing.
    const bool busy = !palette.documentToActivate->IsQuiescent();
    palette.documentToActivate = nullptr;
    // A continuation target takes precedence over a pending vertical placement.
    if (!palette.linkedObject.IsNull()) {
        (void)ApiComn_sendCommand(L"KX_MAKE_CRACK", busy, true, false);
        // The target is handed to the drag after its command is sent and before the point is. Both
        // use linkedPoint, so the resets come last.
        CDrag::InitObjID(palette.linkedObject, palette.linkedPoint, 1);
        const std::wstring point =
            host::Format(L"%lf,%lf", palette.linkedPoint.x, palette.linkedPoint.y);
        (void)ApiComn_sendCommand(point.c_str(), false, true, false);
        palette.linkedObject = host::ObjectId{};
        palette.linkedPoint = host::Point3d{};
    } else if (palette.verticalPending) {
        // Raised before the command is sent, so that the command finds it set.
        StandDoubleLineFlag = 1;
        (void)ApiComn_sendCommand(L"KX_CRACK_STAND", true, true, false);
        palette.verticalPending = false;
    }
}

bool HandOverStandToPlan(CCRackView& palette)
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    // The role is tested first, so the plan is looked up only for a section drawing. Failing here
    // leaves the running command and the palette untouched.
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        !CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return false;
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    palette.documentToActivate = plan;
    (void)host::DocumentManager::Get().EnableActivation();
    if (CKxMenu* menu = MenuPalette())
        (void)host::Post(menu->Handle(), kKxMenuDocument, 1, host::LParamFromPointer(plan));
    // Setting this after the post is in time, because the queued message is handled only after
    // this function returns.
    palette.verticalPending = true;
    return true;
}

}  // namespace tarvo::rack::palette
