// The groups that hold the pieces of one section run.
#pragma once

#include "host/db/ids.h"

#include <string>

// Adds a group that is not selectable, described by its name, to the working drawing's group
// dictionary under that name; its id written to id. 0, or -1 when the drawing or its dictionary
// cannot be opened or the name is taken.
int CreateNamedGroup(const std::wstring& name, host::ObjectId& id);

// The first member of the group (in its order) whose part name contains text; 0 with it written
// to id, -1 when none does or the group cannot be opened.
int FindGroupMemberByBlockName(host::ObjectId group, const std::wstring& text, host::ObjectId& id);
