// Placing a part's 3D reference by its KX_ROTATE3D (the route-part 3D builder's step 11): the
// connection points of a straight piece put into its block, the centre height and drop of a
// rectangular part, the rotation with the plan rotation, KX_SP3D and the KX_CONNECT3D written
// back; plan-connected air terminals go to their own placement. Also the copy clean-up of the
// 3D document that the "has a 3D block" test needs.
#pragma once

#include <string>

namespace host {
class BlockReference;
}

namespace kx3d {

class C3dPartContext;
class Ckx2dparts;
struct PlanPartRecords;

void PlaceByRotation(C3dPartContext& context, const Ckx2dparts& part,
                     const PlanPartRecords& records, host::BlockReference& reference);

// When the separate 3D document is open: erases the block's copy there when it has no
// references, and answers true (the part is rebuilt whatever the copy was); false otherwise.
bool Erase3dCopyWithoutReferences(C3dPartContext& context, const std::wstring& blockName);

}  // namespace kx3d
