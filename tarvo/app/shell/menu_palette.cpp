// The menu palette window and its message slots.
#include "tarvo/app/shell/menu_palette.h"

#include "tarvo/app/entity_reactor_data.h"
#include "tarvo/app/shell/palette_registry.h"

#include "host/ui/message.h"

#include <memory>

namespace tarvo {

// The palette registry owns the one palette of the process.
CKxMenu* MenuPalette()
{
    return dynamic_cast<CKxMenu*>(FindPalette(PaletteKind::Menu));
}

bool CreateMenuPalette()
{
    if (MenuPalette() != nullptr)
        return true;
    auto palette = std::make_unique<CKxMenu>();
    if (!palette->Create({.text = L"KxMenu"}))
        return false;
    palette->RegisterCallback(kKxRunPendingWork, [](host::WParam) { RunPendingReactorWork(); });
    RegisterPalette(PaletteKind::Menu, std::move(palette));
    return true;
}

void DestroyMenuPalette()
{
    DestroyPalette(PaletteKind::Menu);
}

void SendPendingReactorWork()
{
    if (CKxMenu* palette = MenuPalette(); palette != nullptr && !palette->Handle().IsNull())
        (void)host::Send(palette->Handle(), kKxRunPendingWork, 100, 0);
}

}  // namespace tarvo

CKxMenu::CKxMenu() = default;
CKxMenu::~CKxMenu() = default;

void CKxMenu::RegisterCallback(host::MessageId message, std::function<void(host::WParam)> callback)
{
    if (callback)
        m_callbacks[message] = std::move(callback);
    else
        m_callbacks.erase(message);
}

host::LResult CKxMenu::OnMessage(host::Message& m)
{
    if (auto it = m_callbacks.find(m.id); it != m_callbacks.end()) {
        // A copy: the callback may register another for its own message.
        const auto callback = it->second;
        callback(m.wParam);
        return 0;
    }
    return Default(m);
}
