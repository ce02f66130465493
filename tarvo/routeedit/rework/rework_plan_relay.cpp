// The section-drawing relay of the rework commands.
#include "tarvo/routeedit/rework/rework_plan_relay.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"

#include <cmath>

namespace {

constexpr int kPipeRoutePiece = 1;
constexpr int kPipeStandSymbol = 7;

// A piece seen along the section's line: its direction, in whole degrees, is 0 or 180.
bool RunsAlongTheSection(host::ObjectId part)
{
    double angle = 0.0;
    if (!tarvo::routeedit::PartAngleFromConnectPoints(part, angle))
        return false;
    const long degrees = ((std::lround(angle) % 360) + 360) % 360;
    return degrees == 0 || degrees == 180;
}

int RefuseInSection()
{
    host::Print(tarvo::LoadText(tarvo::res::kSectionSideRefused));
    return -1;
}

}  // namespace

namespace tarvo::routeedit {

host::Point2d RelayPointInPlan(const host::Point3d& planPosition, double pickX,
                               const std::wstring& viewLetter)
{
    if (viewLetter == L"B")
        return {planPosition.x, pickX};
    if (viewLetter == L"C")
        return {-pickX, planPosition.y};
    if (viewLetter == L"D")
        return {planPosition.x, -pickX};
    return {pickX, planPosition.y};
}

}  // namespace tarvo::routeedit

int RouteEdit_RelayToPlan(host::ObjectId part, const std::wstring& command,
                          const host::Point3d& pick, int routeKind, int shapeFlag)
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        !CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return 0;
    const int kind = PipeComn_GetPartKind(part);
    const bool piece = kind == kPipeRoutePiece || kind == kPipeStandSymbol;
    if (piece && !RunsAlongTheSection(part))
        return RefuseInSection();
    host::ObjectId planPart;
    (void)DuctCore_GetPlaneId(part, planPart);
    if (piece && planPart.IsNull())
        return RefuseInSection();
    std::wstring viewLetter;
    (void)DuctCore_GetPlaneItemText(part, viewLetter);
    host::Point3d planPosition;
    if (!planPart.IsNull())
        (void)DuctCore_GetOriginPoint(planPart, planPosition);
    tarvo::routeedit::ReworkRelay& relay = tarvo::routeedit::PendingReworkRelay();
    relay.part = planPart;
    relay.point = tarvo::routeedit::RelayPointInPlan(planPosition, pick.x, viewLetter);
    relay.routeKind = routeKind;
    relay.shapeFlag = shapeFlag;
    if (const host::WindowHandle menu = tarvo::PaletteWindow(tarvo::PaletteKind::Menu);
        !menu.IsNull())
        (void)host::Post(menu, kKxMenuDocument, 1, host::LParamFromPointer(plan));
    relay.command = command;
    return -1;
}
