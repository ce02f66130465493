// The automatic areas from rooms, only for the customer variant whose CUSTOMNAME is string 130:
// KX_AIN_REPORT_AUTOAREA shows the room dialog (215), KX_AIN_REPORT_AUTOAREA_GO makes one area
// per ticked room along its outline, replacing the area made for that room before.
#pragma once

namespace kxreport {

void AutoAreaCommand();
void AutoAreaGoCommand();

// Whether CUSTOMNAME of section CUSTOM of the main settings file names the variant.
bool AutoAreasOffered();

}  // namespace kxreport
