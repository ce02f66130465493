// The preview copy of a part that a drag shows: a reference, not in the drawing, to a copy of
// the part's block without its wire-size notes. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Entity;
}

// Copies the part's block as "CL" + its part name and makes a reference to the copy at the
// part's position and on its layer (rotation 0, scale 1); members on the wire-size annotation
// layer are left out of the copy, and a route piece placed turned has the members of its copy
// turned by its rotation, so that its preview lies as the piece does. While that name is taken
// the copy is named "CL" + part name + "~" + a number from 2. The caller owns *copy. 0; -1 the part is no readable block
// reference; -4 the block cannot be copied; -5 the reference cannot be made (the copied block is
// erased again then).
int MakeDragCopyOfPart(host::Entity** copy, host::ObjectId part);

// While it lives, MakeDragCopyOfPart remembers per part name the numbers it found taken, so that
// thousands of copies of one name do not each test every number before theirs again. Open it
// only around work that erases none of those blocks but its own failed copies.
class DragCopyNamingScope {
public:
    DragCopyNamingScope();
    ~DragCopyNamingScope();
    DragCopyNamingScope(const DragCopyNamingScope&) = delete;
    DragCopyNamingScope& operator=(const DragCopyNamingScope&) = delete;

private:
    bool m_owner = false;  // false when an outer scope serves
};
