// KX_ANNOSCALE_ON / KX_ANNOSCALE_OFF: switch the annotation scaling of route notes, with the
// editor reactor quiet meanwhile; nothing when it is in that state already. Main thread only.
#pragma once

namespace tarvo {

void AnnoScaleOn();
void AnnoScaleOff();

}  // namespace tarvo
