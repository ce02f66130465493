// The check commands: KX_AIN_REPORT_PARTSCHECK opens the parts-check dialog.
#pragma once

namespace kxreport {

void PartsCheckCommand();

}  // namespace kxreport
