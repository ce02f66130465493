/*
 * Defines one process-wide integer and a function that zeroes it.
 */
#include "tarvo/common/routines/rack_bend_style.h"

int gblRackBendStyle = 0;

namespace tarvo {

void ResetRackBendStyle()
{
    gblRackBendStyle = 0;
}

}  // namespace tarvo
