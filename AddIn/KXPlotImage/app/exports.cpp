// KXPlotImage.arx's application object, run by the add-ins' shared entry (with the marker).
#include "AddIn/KXPlotImage/app/plot_app.h"
#include "AddIn/shared/module_entry.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKXPlotImageApp app;
    return app;
}
