// The plan/section switch of the pipe palette while a route is drawn.
#include "tarvo/pipe/palette/pipe_view_linked_switch.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/resources.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

namespace {

// Moves a route in progress from one drawing to its linked one in two steps joined by
// m_pLinkDocument. The button step finds the target, cancels the running command and stores the
// target. The activation step consumes it, restarts the route command and feeds it the linked
// point. Both steps need m_linkTarget, which must be set before the button is handled.
constexpr wchar_t kNoLinkHere[] = L"この局面では連動する事が出来ません。";

}  // namespace

void PipeView_SwitchPlanSection(CPipeView& palette)
{
    if (palette.m_pDrag == nullptr)
        return;
    host::Document* target = palette.m_pLinkDocument;
    // The lookup runs only when no document is pending, and a failed lookup resets the target.
    if (target == nullptr &&
        !CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), target))
        target = nullptr;
    if (target == nullptr)
        return;
    if (palette.m_linkTarget.IsNull()) {
        (void)host::ShowMessageBox(palette.Handle(), kNoLinkHere,
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    // The route goes on in the target once it is active (message 0x4400).
    palette.m_pLinkDocument = target;
}

host::LResult PipeView_OnDocumentActivated(CPipeView& palette, host::WParam wParam)
{
    if (wParam != 1 || palette.m_pLinkDocument == nullptr)
        return 0;
    host::Document* pending = palette.m_pLinkDocument;
    // Cleared before the commands go out, so a further activation stops at the first test and
    // cannot start the route twice.
    palette.m_pLinkDocument = nullptr;
    if (palette.m_linkTarget.IsNull())
        return 0;
    const bool busy = !pending->IsQuiescent();
    (void)ApiComn_sendCommand(L"KX_MAKE_PIPE", busy, true, false);
    CDrag::InitObjID(palette.m_linkTarget, palette.m_linkPoint, 0);
    const std::wstring point =
        host::Format(L"%lf,%lf", palette.m_linkPoint.x, palette.m_linkPoint.y);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
    // Cleared last, because InitObjID above still needs the object.
    palette.m_linkTarget = host::ObjectId{};
    return 0;
}
