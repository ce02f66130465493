// The parametric-part dispatcher: no parametric-part library is linked yet, so nothing is drawn.
#include "tarvo/app/progparts/param_part_draw.h"

int ParamPart_DrawByCode(const wchar_t*, host::ObjectId, const double*, double, int)
{
    return -1;
}
