// The one scale-step queue of the process.
#include "tarvo/app/scale_step_queue.h"

namespace tarvo {

std::vector<StConnect>& ScaleStepQueue()
{
    static std::vector<StConnect> queue;
    return queue;
}

}  // namespace tarvo
