// The right-click menu of the box-route drag.
#include "tarvo/rack/box/box_drag_menu.h"

#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "host/editor/command_line_window.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::rack::box {

// Offers one entry on the right-click menu while a box-route drag runs, and carries it out when
// chosen. Both functions receive the palette as an untyped pointer, which must really point to a
// CBoxView, and both read its m_pDrag to tell whether a drag is running.
host::Menu* BuildBoxDragMenu(const host::ClassInfo* /*hostClass*/,
                             const host::ObjectIdList* /*ids*/, host::Menu* menu,
                             CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CBoxView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    (void)menu->AddItem(kBoxMenuStand, L"竪管配置");
    return menu;
}

void OnBoxDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CBoxView*>(palettePointer);
    // Checked again because the drag may have ended since the menu was built. Escape is sent and
    // the button click only posted, so the click is handled after Escape has been delivered.
    if (palette == nullptr || palette->m_pDrag == nullptr || static_cast<int>(id) != kBoxMenuStand)
        return;
    (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                     static_cast<host::WParam>(0x1b), 0);
    (void)host::Post(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(view_ids::kStandButton),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette->Item(view_ids::kStandButton).AsLParam());
}

}  // namespace tarvo::rack::box
