// Erasing the section elements of a plan object before its section is drawn again: one element
// with its block definition, or every element the object has in the section documents of its
// plan (plan and sections in separate documents). Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

// Erases the object when it can be opened for writing. A block reference takes its block
// definition with it: a named block through the block eraser of the working drawing (kept while
// another reference uses it), an anonymous one ("*" names) by erasing the block record of that
// name in db.
void KxceComn_EraseSectionElement(host::ObjectId id, host::Database& db);
// For every section of the current document's plan record whose code the plan object carries a
// "KX_PLANE<code>" record for: that section's document is current and locked while the element
// the record names is erased, and the document current before is current again afterwards.
// Nothing without a plan record; stale links are passed over.
void KxceComn_EraseDocSectionElements(host::ObjectId planObject);
