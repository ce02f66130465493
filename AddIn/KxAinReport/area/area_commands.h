// The area commands: KX_AIN_REPORT_AREA shows the modeless area dialog, KX_AIN_REPORT_AREA_CREATE
// makes one area of the kind chosen in it, KX_AIN_REPORT_AREA_PROCOFAREA applies every area to
// the parts.
#pragma once

namespace kxreport {

void AreaDialogCommand();
void AreaCreateCommand();
void AreaInformationCommand();

}  // namespace kxreport
