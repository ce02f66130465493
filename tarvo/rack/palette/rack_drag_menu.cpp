// The right-click menu of the rack drag.
#include "tarvo/rack/palette/rack_drag_menu.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "kxcomn/data/settings.h"

#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::rack::palette {
namespace {

// Builds the drag's right-click menu and carries out the chosen item. Both callbacks get the
// palette as an untyped pointer and act only while it has a running drag. Height picking and riser
// placement are passed on as queued button presses, so the palette's own button handling does the
// work, while the right-angle item flips a palette field and saves it directly.
void PostButton(const CCRackView& palette, int controlId)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette.Item(controlId).AsLParam());
}

}  // namespace

host::Menu* BuildRackDragMenu(const host::ClassInfo* /*hostClass*/,
                              const host::ObjectIdList* /*ids*/, host::Menu* menu,
                              CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CCRackView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        // Without a palette, a drag or a menu to fill, the hook is taken off, so later
        // right-clicks do not come back here with the same pointer.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    if (!Settings().keitouMode)
        (void)menu->AddItem(kMenuHeightPick, L"高さ選択");
    // CRANGLE decides only whether the item is shown; the tick comes from the palette's field,
    // which is saved under CCRANGLE.
    if (BeginsWith(ReadOption(L"CRANGLE"), L"ON"))
        (void)menu->AddItem(kMenuRightAngle, L"直角接続",
                            palette->rightAngleConnection ? host::kMenuChecked : 0u);
    (void)menu->AddItem(kMenuStand, L"竪管配置");
    return menu;
}

void OnRackDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CCRackView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr)
        return;
    switch (static_cast<int>(id)) {
        case kMenuHeightPick:
            PostButton(*palette, view_ids::kHeightPick);
            break;
        case kMenuStand:
            PostButton(*palette, view_ids::kStandButton);
            break;
        case kMenuRightAngle:
            // Flipped before it is written, so the file gets the new state: false becomes true and
            // "ON" is saved. The next menu is rebuilt from this field and shows the tick.
            palette->rightAngleConnection = !palette->rightAngleConnection;
            (void)KxComn_writeConfig(L"ROUTE", L"CCRANGLE",
                                     palette->rightAngleConnection ? L"ON" : L"OFF", nullptr);
            break;
        default:
            break;
    }
}

}  // namespace tarvo::rack::palette
