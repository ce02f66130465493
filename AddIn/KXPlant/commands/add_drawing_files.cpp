#include "AddIn/KXPlant/commands/add_drawing_files.h"

#include "AddIn/KXPlant/ui/touroku_dlg.h"

namespace kxplant {

void AddSetubi()
{
    CTourokuDlg dialog;
    (void)dialog.RunModal();  // the dialog tells the user everything; its result is not used
}

}  // namespace kxplant
