#include "AddIn/KXGenTaniDlg/app/addin_windows.h"

#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"

namespace gentani {

void DestroyAddInWindows()
{
    DestroyUnitRatePane();
    SharedPaneLists() = PaneLists();
}

}  // namespace gentani
