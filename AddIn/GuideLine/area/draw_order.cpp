// The draw-order step of the construction tools.
#include "AddIn/GuideLine/area/draw_order.h"

#include "host/editor/view.h"

namespace guideline {

void MoveToBottom(const host::ObjectIdList& ids)
{
    if (ids.empty())
        return;
    host::Regen();
}

}  // namespace guideline
