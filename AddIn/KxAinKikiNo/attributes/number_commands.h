// KX_AIN_KIKINO_GETATT and KX_AIN_KIKINO_SETATT: the palette opened or fronted, one equipment item
// picked, and its number values shown in the palette or the palette's values written into it.
#pragma once

namespace kikino {

void GetAttributesCommand();
void SetAttributesCommand();

}  // namespace kikino
