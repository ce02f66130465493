// The companion's entries of the command context menu while a followed drag runs, and what
// choosing them does.
#include "AddIn/KXDrag3D/companion/companion.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/editor/sysvars.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"

namespace kxdrag3d {

namespace {

// The keyword the 0x1408 handler is handed when the menu, not the user, chose "KX$3D".
constexpr wchar_t kMenuKeywordMark[] = L"仮";

// With fewer than two viewports nothing is added, not even the separator.
void AddMenuMoveItems(host::Menu& menu, int viewports, bool separator)
{
    if (viewports < 2)
        return;
    menu.AddItem(static_cast<int>(kMenuMoveMatch), L"画面移動(合わせ)");
    menu.AddItem(static_cast<int>(kMenuMoveSelect), L"画面移動(選択)");
    if (separator)
        menu.AddItem(0, L"", host::kMenuSeparator);
}

void SendMenuCommand(const wchar_t* text)
{
    (void)ApiComn_sendCommand(text, false, false, false);
}

}  // namespace

// Adds to the menu it is given and returns that same menu; link state 2 or no followed drag leaves
// it unchanged.
host::Menu* CKxDrag3D::BuildMenu(host::Menu* menu)
{
    if (menu == nullptr)
        return nullptr;
    const int link = LinkState(m_option, viewport2d, viewport3d, host::GetVarInt(L"CVPORT"));
    if (link == 2 || m_drag == nullptr)
        return menu;
    // Counts the viewports that have a number: viewport2d 2 with viewport3d 0 gives 1, so no move
    // entries appear.
    const int viewports = (viewport2d != 0 ? 1 : 0) + (viewport3d != 0 ? 1 : 0);
    if (m_in3dMode && IsRouteRow(m_row)) {
        host::Menu& sub = menu->AddSubMenu(kLink3dText);
        AddMenuMoveItems(sub, viewports, false);
        // Join and interference entries need link state 1, ",EXMODE" and a row up to 3. Returning
        // here also skips the closing separator at the end.
        if (!(link == 1 && m_option.Has(L",EXMODE") && m_row <= 3))
            return menu;
        sub.AddItem(0, L"", host::kMenuSeparator);
        sub.AddItem(static_cast<int>(kMenuJoinMode), L"接続ﾓｰﾄﾞ");
        sub.Check(static_cast<int>(kMenuJoinMode), m_joinState != 0);
        sub.AddItem(static_cast<int>(kMenuInterference), L"干渉ﾁｪｯｸ");
        sub.Check(static_cast<int>(kMenuInterference), InterferenceFlag() != 0);
    } else if (m_in3dMode) {
        host::Menu& sub = menu->AddSubMenu(kLink3dText);
        AddMenuMoveItems(sub, viewports, true);
    } else if (DisplayState(m_option, m_paneStyle, display.mode) == 8) {
        // In this state the move entries go straight into the menu, with their own separator, so
        // the common ending is skipped.
        AddMenuMoveItems(*menu, viewports, true);
        return menu;
    } else {
        menu->AddItem(static_cast<int>(kMenuLink3d), kLink3dText);
    }
    if (PaletteCmdMenu() != nullptr)
        menu->AddItem(0, L"", host::kMenuSeparator);
    return menu;
}

// Acts on the companion's own ids and ignores the rest. Join and move entries only send command
// text; their state changes elsewhere.
void CKxDrag3D::HandleMenu(unsigned id)
{
    switch (id) {
    case kMenuLink3d:
        // The pane and the real-time view switch over even when no drag is running.
        m_pane.SetStyle(kPaneStyle3d);
        (void)SetViewRealTime(true);
        if (m_drag == nullptr)
            return;
        {
            bool offered = false;
            for (const DragOption& option : m_drag->Options())
                offered = offered || option.keyword == kLink3dKeyword;
            // A keyword the drag already offers can be typed for the user. Otherwise it is added
            // and the option message is posted to this window, where OnMessage passes it to
            // ChooseKeyword with the mark as keyword.
            if (offered) {
                SendMenuCommand(kLink3dKeyword);
                return;
            }
            m_drag->AddOption(kLink3dKeyword, L"");
            dragdata& data = m_drag->Data();
            data.optionKeyword = kMenuKeywordMark;
            (void)host::Post(Handle(), DRAGMSG_OPTION, 0, reinterpret_cast<host::LParam>(&data));
        }
        return;
    case kMenuJoinMode:
        SendMenuCommand(m_joinState != 0 ? L"'ejoin" : L"'joint");
        return;
    case kMenuMoveMatch:
        SendMenuCommand(L"'cmove");
        return;
    case kMenuMoveSelect:
        SendMenuCommand(L"'smove");
        return;
    case kMenuInterference:
        // Flips bit 0, the one InterferenceFlag() reads: 0 becomes 1, then 0 again. The check mark
        // follows when the menu is next built.
        m_interference ^= 1;
        return;
    default:
        // 20200 "形状変更" and every other id belong to the main plug-in's own handler.
        return;
    }
}

}  // namespace kxdrag3d
