#include "AddIn/KXPlant/app/strings.h"

#include "host/ui/dialogs.h"

namespace kxplant {

void ShowError(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, kCaption, host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace kxplant
