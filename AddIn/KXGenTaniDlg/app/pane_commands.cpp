#include "AddIn/KXGenTaniDlg/app/pane_commands.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"


namespace gentani {

void OpenPartsPane()
{
    OpenUnitRatePane();
}

void InitBar()
{
    if (CGentaniBarWnd* bar = CurrentBar()) {
        bar->InitUseCombos();
        bar->RefreshPreviewList();
    }
}

host::Status PickRoomNameText(std::wstring& text)
{
    return PickRoomName(text);
}

void TakeRoomName()
{
    std::wstring name;
    // A cancelled pick keeps the name; a room the module cannot name leaves it too.
    if (PickRoomNameText(name) != host::Status::Normal)
        return;
    GentaniBar().m_roomName = name;
    if (CGentaniBarWnd* bar = CurrentBar())
        (void)bar->Control(bar_id::kRoomName).SetText(name);
}

}  // namespace gentani
