#include "tarvo/common/routines/other_part.h"

namespace tarvo {

OtherPartRequest& OtherPart()
{
    static OtherPartRequest request;  // main thread only
    return request;
}

void ResetOtherPart()
{
    OtherPart() = {};
}

}  // namespace tarvo
