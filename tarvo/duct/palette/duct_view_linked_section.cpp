// Buttons 235 and 236 of the duct palette: the linked section of a plan drawing made (a new
// section document) or rebuilt, and the route being drawn moved across its plan/section pair.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/duct/palette/duct_plan_wait.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <utility>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::buttons;
namespace ids = tarvo::duct::duct_view;

host::Document* CurrentDocument()
{
    return host::DocumentManager::Get().Current();
}

// A new section document for the plan, made from the template; recorded as the plan's section
// with the direction and spacing the palette shows.
void MakeSectionDocument(CDuctView& palette, host::Document* plan)
{
    const std::wstring direction =
        tarvo::DirectionCodeOf(palette.FieldText(tarvo::duct::DuctPaletteField::ViewDirection));
    const host::WindowHandle spacingEdit = palette.Item(kSectionSpacingEdit);
    const std::wstring spacing = spacingEdit.IsNull() ? std::wstring() : palette.m_strLevelInterval;
    // The plan keeps its request until the new drawing has been set up; without the template
    // no section drawing is made (not a blank drawing in its place).
    const std::wstring pending = std::exchange(palette.m_strPendingCommand, {});
    if (tarvo::MakeLinkedSectionDrawing(*plan, 2, pending, direction, host::WtoF(spacing),
                                        palette.Handle()) == nullptr)
        return;
    // The section drawing's own set-up returns to the plan and sends the pending command (the
    // section of the route just drawn) there; without one KX_DUCT_CONST runs there then.
    if (pending.empty())
        DuctView_WaitForPlanThenConst();
}

}  // namespace

void CDuctView::OnLinkedSectionButton()
{
    DuctPaletteValues& values = DuctPaletteGlobals();
    host::Document* current = CurrentDocument();
    const int role = CSecCtrl::GetLinkedRole(current);
    // During a drag in a plan, with or without its section drawing, the drag ends first: a new
    // drawing made under a running command would never get its set-up.
    if (m_pDrag != nullptr &&
        CSecCtrl::GetDocumentRole(current) == CSecCtrl::kPlanWithSectionsRole) {
        values.linkedSectionState =
            values.linkedSectionState == 1 || values.linkedSectionState == 2 ? 2 : 1;
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        // The duct commands run it when the drawing command has ended.
        m_strPendingCommand = L"KX_DUCT_CURSEC";
        return;
    }
    (void)host::SetVarInt(L"SDI", 0);
    host::Document* linked = nullptr;
    const bool makesSection = current != nullptr && role != CSecCtrl::kSectionDrawingRole &&
                              !(CSecCtrl::GetPlanRecord(current, linked) && linked != nullptr);
    // A new section drawing keeps the route just drawn for the pending section of it.
    if (!makesSection || m_strPendingCommand.empty())
        m_routePieceIds.clear();
    if (makesSection)
        MakeSectionDocument(*this, current);
    else if (current != nullptr && role != CSecCtrl::kSectionDrawingRole)
        SendPaletteCommand(L"KX_DUCT_CONST", kEscapeWrapUp);
    m_strPendingCommand.clear();
    values.linkedSectionState = 1;
}

void CDuctView::OnPlanSectionSwitch()
{
    if (m_pDrag == nullptr)
        return;
    host::Document* current = CurrentDocument();
    SecPlanRecord pair;
    if (CSecCtrl::FindPlanOfDocument(&pair, current) == 0 || pair.plan == nullptr)
        return;
    if (m_pendingObjectId.IsNull()) {
        (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kNoLinkHere),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    DuctPaletteValues& values = DuctPaletteGlobals();
    values.sectionMode = values.sectionMode != 0 ? 0 : 1;
    EnableControls(values.sectionMode, 2);
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    // The route resumes when the plan document becomes current.
    m_pAwaitedDocument = pair.plan;
}
