// The size-text suppression switch.
#include "tarvo/common/size_text_suppression.h"

namespace tarvo {

int SizeTextSuppressFlag = 0;

void ResetSizeTextSuppression()
{
    SizeTextSuppressFlag = 0;
}

}  // namespace tarvo
