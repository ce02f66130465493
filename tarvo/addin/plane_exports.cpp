// The add-in interface's plan parts from a linked section drawing.
#include "tarvo/addin/plane_exports.h"

#include "tarvo/pipe/engine/section/plan_from_section.h"

#include "host/base/result.h"

void KxDbUtilMakePlane(const host::ObjectIdList* ids) noexcept
{
    if (ids == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        PipeComn_MakePlanFromSection(*ids);
        return 0;
    });
}
