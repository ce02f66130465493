/*
 * Gives a drag keyword its owner's own reply, or 0 without a drag.
 */
#include "AddIn/KXDrag3D/companion/companion_steps.h"

#include "hostutil/drag/drag.h"

namespace kxdrag3d {

long CompanionSteps::ChooseKeyword(CKxDrag3D&, dragdata& data)
{
    return data.drag != nullptr ? data.drag->OwnerOptionReply() : 0;
}

}  // namespace kxdrag3d
