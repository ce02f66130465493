// The add-in interface's section view of one item of equipment in the linked section drawing.
#pragma once

#include "host/db/ids.h"

extern "C" {
// Adds the equipment's section view to the linked section drawing (KxceComn_MakeObjectSections);
// mode 1 first erases the view it has (the object its plane data links). 0; -1 for a mode other
// than 0 or 1, -2 for the null id, -3 when the current document is a linked section drawing:
// these are checked before the drawing is touched. -1 also when the call fails.
[[gnu::visibility("default")]] int KXAddinKikiMakeSection(host::ObjectId equipment,
                                                          int mode) noexcept;
}
