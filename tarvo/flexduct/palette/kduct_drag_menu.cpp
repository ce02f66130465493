// The flexible-duct route command and its drag menu.
#include "tarvo/flexduct/palette/kduct_drag_menu.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/palette/kduct_riser_end.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/settings.h"

#include "host/editor/command_line_window.h"
#include "host/editor/document_manager.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::flexduct {
namespace {

namespace menu_ids = drag_menu;

constexpr int kFlexMenuPieceKind = 1;

// Only the beginning of the option is compared, so a value with further text after "ON" also
// counts.
bool FlexRightAngleOffered()
{
    return BeginsWith(ReadOption(L"CRANGLE"), L"ON");
}

bool FlexMenuInSection()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

}  // namespace

host::Menu* BuildFlexDragMenu(const host::ClassInfo* /*hostClass*/,
                              const host::ObjectIdList* /*ids*/, host::Menu* menu,
                              CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CKDuctPaletteWindow*>(palettePointer);
    // The hooks stay installed after MakeFlexRouteCommand returns. The first request for a menu
    // without a running drag ends up here and removes them, so the stored palette pointer is no
    // longer passed on.
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    // The menu has just been emptied, so a section drawing gets a valid menu without items, not
    // the null that stands for "no drag".
    if (FlexMenuInSection())
        return menu;
    // Riser ends are offered only when the last part drawn is a route piece, not after a fitting
    // or a riser. The test for an empty route has to come first because back() needs an element.
    if (!palette->m_routePartIds.empty() &&
        KDuctCore_GetPartKindDetail(palette->m_routePartIds.back()) == kFlexMenuPieceKind) {
        host::Menu& ends = menu->AddSubMenu(LoadText(res::kDragMenuRiserStop));
        (void)ends.AddItem(menu_ids::kRiserDown, LoadText(res::kDragMenuStandDown));
        (void)ends.AddItem(menu_ids::kRiserUp, LoadText(res::kDragMenuStandUp));
        (void)ends.AddItem(menu_ids::kRiserMiddle, LoadText(res::kLevelCaptionMiddle));
    }
    if (!Settings().keitouMode)
        (void)menu->AddItem(menu_ids::kHeightPick, LoadText(res::kTipHeightPick));
    // The check mark is taken from the palette each time the menu is built, so it follows a switch
    // made earlier in the same drag.
    if (FlexRightAngleOffered())
        (void)menu->AddItem(menu_ids::kRightAngle, LoadText(res::kDragMenuRightAngle),
                            palette->m_crossAngleOption != 0 ? host::kMenuChecked : 0u);
    return menu;
}

void OnFlexDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CKDuctPaletteWindow*>(palettePointer);
    // The drag may have ended between showing the menu and choosing from it; such a late choice is
    // dropped.
    if (palette == nullptr || palette->m_pDrag == nullptr)
        return;
    const int item = static_cast<int>(id);
    if (item >= menu_ids::kRiserDown && item <= menu_ids::kRiserLast) {
        // The items 100, 101 and 102 become 1, 2 and 3, which leaves 0 free. The value is stored
        // before the Escape goes out, so it is in place when the drag ends and
        // FinishFlexRouteAfterDrag is called.
        palette->m_riserEnd = item - 99;
        (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         static_cast<host::WParam>(0x1b), 0);
    } else if (item == menu_ids::kHeightPick) {
        CDrag::GoFreeFuncEx();
    } else if (item == menu_ids::kRightAngle) {
        // The old state is kept in a local because both the member and the stored text are derived
        // from it: set becomes 0 and "OFF", unset becomes 1 and "ON". MakeFlexRouteCommand reads
        // the stored text back after the drag.
        const bool wasSet = palette->m_crossAngleOption != 0;
        palette->m_crossAngleOption = wasSet ? 0 : 1;
        (void)KxComn_writeConfig(L"ROUTE", L"KCRANGLE", wasSet ? L"OFF" : L"ON", nullptr);
    }
}

// Everything after KDuctView_MakeFlexRoute is work put off until the drag is over. The order
// matters: the riser end is finished in the drawing of the route before another drawing is
// activated or a linked section is requested.
void MakeFlexRouteCommand()
{
    CKDuctPaletteWindow* palette = FlexPaletteWindow();
    // A plan with sections draws with the same current properties in all its drawings.
    DuctView_SyncCurrentProperties();
    if (palette != nullptr)
        SetCmdMenuHook(&BuildFlexDragMenu, &OnFlexDragMenuCommand, palette);
    KDuctView_MakeFlexRoute();
    // The palette is looked up again because it may have been closed or replaced during the drag;
    // the earlier pointer is used further only if it is still the current window.
    if (palette == nullptr || FlexPaletteWindow() != palette)
        return;
    (void)FinishFlexRouteAfterDrag(*palette);
    // A drawing the route goes on in is activated by the menu palette; the palette's pending
    // action follows its activation (message 0x4400).
    if (palette->m_pPendingDocument != nullptr) {
        (void)host::DocumentManager::Get().EnableActivation();
        // The message is posted, not sent, so it is handled from the message queue and not inside
        // this command.
        if (CKxMenu* menu = MenuPalette())
            (void)host::Post(menu->Handle(), kKxMenuDocument, 1,
                             reinterpret_cast<host::LParam>(palette->m_pPendingDocument));
    }
    // The linked section asked for while the route was drawn is made now that the drag is over.
    if (!palette->m_strPendingCommand.empty())
        (void)host::Post(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(palette_ids::kLinkedSection),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         palette->Item(palette_ids::kLinkedSection).AsLParam());
    // The right-angle switch: on with CRANGLE "ON", off again when the user's last choice
    // (KCRANGLE) is readable and not "ON".
    if (FlexRightAngleOffered()) {
        // With CRANGLE "ON", a stored "OFF" gives 0, while a stored "ON" or a failed read gives 1.
        // If CRANGLE is not "ON" the member is left as it was.
        palette->m_crossAngleOption = 1;
        std::wstring stored;
        if (KxComn_readConfig(stored, nullptr, L"ROUTE", L"KCRANGLE") == 0 && stored != L"ON")
            palette->m_crossAngleOption = 0;
    }
}

}  // namespace tarvo::flexduct
