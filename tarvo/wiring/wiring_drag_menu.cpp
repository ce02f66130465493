/*
 * Rebuilds the drag's context menu from nothing at each request and carries out the chosen entry.
 * Both callbacks get the palette as an untyped pointer and take its m_pDrag as the sign that a
 * drag is running. They share m_bAngleLock: the builder shows it as a check mark, the command
 * handler flips it and stores the new state.
 */
#include "tarvo/wiring/wiring_drag_menu.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "kxcomn/data/settings.h"

#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::wiring {

host::Menu* BuildWiringDragMenu(const host::ClassInfo* /*hostClass*/,
                                const host::ObjectIdList* /*ids*/, host::Menu* menu,
                                CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CWiringView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    // Entries depend on settings read at each call, so the old ones go first; index 0 every time
    // because the rest move up.
    while (menu->Count() > 0)
        (void)menu->Remove(0);
    if (!Settings().keitouMode)
        (void)menu->AddItem(drag_menu::kHeightPick, L"高さ選択");
    if (BeginsWith(ReadOption(L"CRANGLE"), L"ON"))
        (void)menu->AddItem(drag_menu::kRightAngle, L"直角接続",
                            palette->m_bAngleLock != 0 ? host::kMenuChecked : 0u);
    return menu;
}

void OnWiringDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CWiringView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr)
        return;
    switch (static_cast<int>(id)) {
        // Posted, not sent: the palette gets it as a button click from its message queue, after
        // this callback has returned.
        case drag_menu::kHeightPick:
            (void)host::Post(palette->Handle(), host::msg::kCommand,
                             host::MakeWParam(view_ids::kHeightPick, host::notify::kButtonClicked),
                             palette->Item(view_ids::kHeightPick).AsLParam());
            break;
        case drag_menu::kRightAngle:
            // Any nonzero value counts as on, so 1 and -1 alike become 0 and are stored as OFF.
            palette->m_bAngleLock = palette->m_bAngleLock != 0 ? 0 : -1;
            (void)KxComn_writeConfig(L"ROUTE", L"WCRANGLE",
                                     palette->m_bAngleLock != 0 ? L"ON" : L"OFF", nullptr);
            break;
        default:
            break;
    }
}

}  // namespace tarvo::wiring
