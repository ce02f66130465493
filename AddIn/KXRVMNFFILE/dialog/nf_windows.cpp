#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_kind_dialog.h"

#include "kxcomn/data/palette_handover.h"

namespace kxrvmnf {

NfWindows& Windows()  // main thread only
{
    static NfWindows windows;
    return windows;
}

void DestroyWindows()
{
    NfWindows& windows = Windows();
    // The main plug-in's close slots must not keep windows that are gone.
    if (windows.exportDialog || windows.kindDialog)
        KxceComn_ClearCurrentWindow(true);
    windows.exportDialog.reset();
    windows.kindDialog.reset();
}

}  // namespace kxrvmnf
