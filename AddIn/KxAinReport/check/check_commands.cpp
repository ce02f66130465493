#include "AddIn/KxAinReport/check/check_commands.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/check/info_check_dialog.h"
#include "AddIn/KxAinReport/check/parts_check_dialog.h"

#include "host/base/resources.h"

namespace kxreport {

void PartsCheckCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    (void)ShowPartsCheckDialog();
}

void InfoCheckCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    (void)ShowInfoCheckDialog();
}

}  // namespace kxreport
