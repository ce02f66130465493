/*
 * Holds one shared PaneLists, created empty on first use.
 */
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"

namespace gentani {

PaneLists& SharedPaneLists()
{
    static PaneLists lists;
    return lists;
}

}  // namespace gentani
