// What an external-reference block shows: the model space of the drawing it names, read once into
// a side drawing of its own and kept until the process reset, so that picks and walks inside a
// reference reach the referenced drawing's entities (their coordinates those of that drawing;
// the reference's block transform brings them into the referring one). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"

namespace host {

// Whether block is an external-reference block record.
HOST_API bool IsXrefBlock(ObjectId block);

// The model-space entities of the drawing the external-reference block names, in drawing order;
// empty for another block, or when the drawing cannot be found or read (logged once).
HOST_API ObjectIdList XrefContents(ObjectId xrefBlock);

// Reads the drawings of the external-reference blocks among blocks again, each once however
// often it is named, replacing what was read of them before (a file changed or made since is
// seen from now on); other blocks are passed over. Quiet: a drawing not found or not read is
// only logged and then shows nothing. The number of external-reference blocks reloaded.
HOST_API int ReloadXrefs(const ObjectIdList& blocks);

// The references to external-reference blocks that lie directly in the block record space.
HOST_API ObjectIdList XrefInsertsIn(ObjectId space);

namespace state {
// Forgets every referenced drawing read (the process reset).
void ResetXrefContents();
}  // namespace state

}  // namespace host
