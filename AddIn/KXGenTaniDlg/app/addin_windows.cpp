#include "AddIn/KXGenTaniDlg/app/addin_windows.h"

namespace gentani {

AddInWindows& Windows()
{
    static AddInWindows windows;
    return windows;
}

void DestroyAddInWindows()
{
    AddInWindows& windows = Windows();
    // The bar goes first: destroying the pane would take it along as a child.
    for (const host::WindowHandle window : {windows.bar, windows.pane})
        if (window.Exists() && !window.IsBeingDestroyed())
            (void)window.Destroy();
    windows = AddInWindows();
}

}  // namespace gentani
