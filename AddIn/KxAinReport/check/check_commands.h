// The check commands: KX_AIN_REPORT_PARTSCHECK opens the parts-check dialog,
// KX_AIN_REPORT_INFOCHECK the parts-and-information-check dialog.
#pragma once

namespace kxreport {

void PartsCheckCommand();
void InfoCheckCommand();

}  // namespace kxreport
