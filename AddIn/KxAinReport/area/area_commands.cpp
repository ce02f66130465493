#include "AddIn/KxAinReport/area/area_commands.h"

#include "host/editor/command_line.h"

namespace kxreport {

void AreaDialogCommand()
{
    host::Print(L"\nThe take-off area dialog: KX_AIN_REPORT_AREA is not available yet\n");
}

void AreaCreateCommand()
{
    host::Print(L"\nThe take-off area creation: KX_AIN_REPORT_AREA_CREATE is not available yet\n");
}

}  // namespace kxreport
