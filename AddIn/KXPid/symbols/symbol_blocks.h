// The P&ID symbol blocks of the working drawing: the block PIDSYM_SW brought in once from the
// symbol drawing, references to a named block made outside the drawing, new empty symbol blocks
// of their own name for line symbols, and an entity erased across a frozen or locked layer.
// The references made here are the caller's: it adds them to the drawing or hands them to a
// drag. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}  // namespace host

namespace kxpid {

inline constexpr wchar_t kSymbolBlockName[] = L"PIDSYM_SW";

// The id of the block PIDSYM_SW, defined from the symbol drawing (PidState's path) when the
// drawing lacks it; its entities on layer "0", ByBlock. 0 with the id, which is null when the
// symbol drawing cannot be read or inserted; -1 when the block table cannot be opened.
int PidImportSymbolBlock(host::ObjectId& block);

// A reference to the named block (outside the drawing): 0 made; 1 the block table cannot be
// opened; 2 no block of that name; 3 its id cannot be had.
int PidCreateBlockRef(std::unique_ptr<host::BlockReference>& reference, const std::wstring& name,
                      const host::Point3d& position, double rotationRad, double scaleX,
                      double scaleY, double scaleZ);

// A new empty block named "PIDSYM_SW-<n>" (n not yet used) and a reference to it at position,
// rotation 0, scale 1: 0 made; -1 no free name or the block table not writable; 1 the table
// cannot be opened again; 2 or 3 the new block not found again.
int PidCreateSymbolBlockRef(std::unique_ptr<host::BlockReference>& reference,
                            const host::Point3d& position);

// Erases the entity, its layer thawed and unlocked for the erase and restored after; a null or
// unreadable id changes nothing. 0.
int PidEraseEntity(host::ObjectId id);

}  // namespace kxpid
