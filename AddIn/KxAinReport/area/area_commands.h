// The area commands: KX_AIN_REPORT_AREA shows the modeless area dialog, KX_AIN_REPORT_AREA_CREATE
// makes one area of the kind chosen in it.
#pragma once

namespace kxreport {

void AreaDialogCommand();
void AreaCreateCommand();

}  // namespace kxreport
