// The repair of a list of mirrored part blocks.
#include "tarvo/app/mirrored_list.h"

#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/routines/shared_routines.h"

void NormaliseMirroredList(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids) {
        StepProgressMeter();
        (void)NormaliseMirroredPartBlock(id);
    }
}
