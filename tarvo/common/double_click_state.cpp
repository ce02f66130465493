// The process-wide double-click state.
#include "tarvo/common/double_click_state.h"

namespace tarvo {

DoubleClickState& DoubleClicks()
{
    static DoubleClickState state;
    return state;
}

}  // namespace tarvo
