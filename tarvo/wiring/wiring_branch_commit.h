// The branch a wiring route leaves an existing wire by: the drag's branch marks become a branch
// block (a one-sided branch arc block, a pattern, or a block of the marks themselves) and the
// wire it sits on is rebuilt on both sides of it; junction marks go into an existing branch
// block. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

struct dragdata;
class CWiringView;

namespace host {
class Entity;
}

// Turns the drag's branch preview ("Tees..." marks, the "RBT" arc or the "pattern" block) into a
// branch block joined to the last part of route. 0 when the drag held no branch preview; else the
// number of replacements of the last rebuild that succeeded or, when none did, the number of
// entities the drag held (arc) or of marks taken (block of marks). branch gets the branch block,
// replaced the parts rebuilt to meet it.
int CommitWiringBranch(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                       host::ObjectId& branch, host::ObjectIdList& replaced);

// Adds the junction mark (a line or an arc in world coordinates) into the branch block: its
// ends become connection points unless one is there already, or lies in line with the block's
// position and an existing one; the mark is drawn by block. 0; -1 when the block cannot be read.
int AddJunctionToBranchBlock(host::ObjectId branch, const host::Entity& mark);

namespace tarvo::wiring {

// The element a branch block's definition carries as its part name.
inline constexpr wchar_t kBranchElement[] = L"RBT-99";

// A new block "RBT" plus four digits of the marks (world entities, moved by minus the base and
// drawn by block), referenced at the base in model space; null when it cannot be made.
host::ObjectId BlockOfBranchMarks(std::vector<std::unique_ptr<host::Entity>>& marks,
                                  const host::Point3d& base);

}  // namespace tarvo::wiring
