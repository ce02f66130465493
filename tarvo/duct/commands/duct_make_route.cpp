// The duct route drawing command.
#include "tarvo/common/windows/palette_buttons.h"
#include "tarvo/duct/commands/duct_make_route.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_command_ids.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_drag_menu.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/route/connect_mark_memo.h"

#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"

#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace tarvo::duct {
namespace {

constexpr host::MessageId kActivateAwaitedDocument = 0x1400;
constexpr wchar_t kLinkedSectionCommand[] = L"KX_DUCT_CURSEC";
// The distance readout of the route drag: on, in steps of 50 with the lock angle of 15 degrees.
constexpr double kReadoutSnapAngle = 15.0;
constexpr int kReadoutMode = 1;
constexpr double kReadoutStep = 50.0;

}  // namespace

int ReadRightAngleSwitch()
{
    if (!BeginsWith(ReadOption(L"CRANGLE"), L"ON"))
        return 0;
    const std::optional<std::wstring> drag = ReadKey(ConfigFile(), L"ROUTE", L"DCRANGLE");
    return !drag || *drag == L"ON" ? 1 : 0;
}

bool EndRouteContinuation()
{
    int& state = DuctEngine().routeContinuation;
    if (state == 2) {
        state = 1;
        return false;
    }
    if (state != 1)
        return false;
    state = 0;
    return hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
}

}  // namespace tarvo::duct

void DuctView_MakeDuctRoute()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    DuctView_SyncCurrentProperties();
    CDuctView* palette = DuctPalette();
    if (palette == nullptr || !palette->Handle().Exists()) {
        host::Print(LoadText(res::kDuctPaletteMissing));
        return;
    }
    DuctCore_PrepareRouteEngine();
    palette->m_routePieceIds.clear();
    palette->m_routeGroupIds.clear();
    palette->m_engineIds.clear();
    // The right-click menu of the drag; it removes itself when asked after the drag.
    SetCmdMenuHook(&DuctView_BuildDragMenu, &DuctView_OnDragMenuCommand, palette);

    CDrag drag;
    drag.SetDragMode(0);
    drag.Data().drag = &drag;
    if (DuctCore_MakeDragLine({}, {}, &drag.Data(), palette) == nullptr) {
        host::Print(LoadText(res::kDuctDragNotMade));
        return;
    }
    palette->m_pfnSavedSSGet = reinterpret_cast<void*>(ApiComn_ssget());
    drag.DistEnabled(1, kReadoutSnapAngle, kReadoutMode, kReadoutStep, kReadoutStep, 0, nullptr, 1);
    drag.SetLocate(1, 1, nullptr, nullptr);
    palette->m_pDrag = &drag;
    // The pieces of this drag may be raised or moved sideways: the drag menu offers it.
    DuctEngine().positionAdjustAvailable = true;
    const std::wstring prompt = LoadText(res::kRouteDragPrompt);
    {
        // Every accepted point searches the route's parts by their connection marks: each
        // definition's marks are read once for the drag, and again only after it changes.
        const kxcomn::route::ConnectMarkMemo marks(host::WorkingDatabase());
        (void)drag.Dynamic(palette, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    }
    DuctEngine().positionAdjustAvailable = false;
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);

    palette->m_nStandKind = 0;
    palette->m_bRightAngle = ReadRightAngleSwitch();
    (void)EndRouteContinuation();
    if (palette->m_strPendingCommand == kLinkedSectionCommand)
        tarvo::bar::PressPaletteButton(tarvo::PaletteKind::Duct, commands::kLinkedSectionButton);
    if (host::Document* awaited = palette->m_pAwaitedDocument) {
        (void)host::DocumentManager::Get().EnableActivation();
        if (const host::WindowHandle menu = PaletteWindow(PaletteKind::Menu); !menu.IsNull())
            (void)host::Post(menu, kActivateAwaitedDocument, 1, host::LParamFromPointer(awaited));
    }
}
