// The flags of a drawing-scale change.
#include "tarvo/common/scale_change_flags.h"

namespace tarvo {

int scaleChangeRunning = 0;
int& ScaleChangeFlag = scaleChangeRunning;
int rescaleRedraw = 0;

}  // namespace tarvo
