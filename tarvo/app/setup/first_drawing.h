// KX_INIT: the start-up work after a set-up that found no frame, and the first drawing's.
#pragma once

namespace tarvo {

// The body of KX_INIT in the current document; the menu palette runs it on its message 0x1400.
void RunKxInit();

}  // namespace tarvo
