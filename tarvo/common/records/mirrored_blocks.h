// Rewriting the definition of a mirrored, scaled or rotated block reference so that the
// reference keeps its look with a positive uniform scale: the un-mirroring of single-line texts,
// a definition of the reference's own when others share it, copies of the definition's members
// under a transform, and the replacement of the members by those copies. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}

// For a single-line text only (not attributes): with position P, alignment point A, horizontal
// mode and rotation r noted, clears the mirror flags in X and Y, sets the rotation to r - 180
// degrees, swaps left (0) and right (2) alignment (others unchanged) and, when A is the origin,
// sets the position and the alignment point to P. 1 when it was such a text and was changed, 0
// otherwise. The text must be writable (open for write, or outside a drawing).
int UnmirrorText(host::Entity& entity);

namespace tarvo {

// The definition of the open reference, given first its own anonymous copy when other
// references use the same definition: rewriting a shared definition would change every other
// reference too. The copy keeps the members, the origin and the extended data (the part name of
// a placed part). The definition id; null when it cannot be read or copied.
host::ObjectId OwnDefinition(host::BlockReference& reference);

// Copies of the definition's members (attributes of the reference are not members) carried by
// transform, outside any drawing, in the definition's order. Empty when it cannot be read.
std::vector<std::unique_ptr<host::Entity>> PlacedMemberCopies(host::ObjectId definition,
                                                              const host::Matrix3d& transform);

// Puts copies in the place of the definition's members, each first un-mirrored (UnmirrorText)
// when unmirror is set and then transformed by toDefinition. With as many copies as members,
// member i hands its identity (id, handle, extended data) over to copy i, and a failed hand-over
// prints failureMessage and keeps the member; otherwise every member is erased and the copies
// are appended. False when the definition cannot be opened.
bool ReplaceDefinitionMembers(host::ObjectId definition,
                              std::vector<std::unique_ptr<host::Entity>> copies,
                              const host::Matrix3d& toDefinition, bool unmirror,
                              const std::wstring& failureMessage);

}  // namespace tarvo
