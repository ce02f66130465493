#include "AddIn/KXGenTaniDlg/app/addin_windows.h"

#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"

namespace gentani {

void DestroyAddInWindows()
{
    DestroyRoomManager();
    DestroyUnitRatePane();
    SharedPaneLists() = PaneLists();
}

}  // namespace gentani
