// The add-in's exports: the host's entry and version, and the marker by which the main plug-in's
// add-in loader knows a suite add-in.
#include "AddIn/KXGenTaniDlg/app/startup.h"
#include "AddIn/shared/module_entry.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static gentani::GenTaniApp app;
    return app;
}
