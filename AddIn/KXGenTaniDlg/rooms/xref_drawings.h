// The drawings behind the working drawing's external references, read once for reading their
// entities (rooms, walls, ceiling texts inside a reference). Entries are kept until the reset, so
// ids into them stay valid for the manager's life. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace gentani {

// The model space of the drawing an external-reference block definition names (its ".dxf"
// beside a ".dwg" path); null for another block or when the file cannot be found or read.
host::ObjectId XrefModelSpace(host::ObjectId xrefBlockId);
// The entities a reference shows: the xref drawing's model space for an external reference, the
// definition's own entities otherwise; empty when the block cannot be read.
host::ObjectIdList EntitiesShownByBlock(host::ObjectId blockId);
// The external-reference block of the working drawing whose drawing holds database; null when
// database is the working drawing or none of its references was read.
host::ObjectId XrefBlockOfDatabase(const host::Database* database);
// Forgets every drawing read (unload and tests).
void ResetXrefDrawings();

}  // namespace gentani
