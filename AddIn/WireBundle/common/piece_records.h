// The multiple-wire records on a piece in the drawing: the bundle written into its KX_ATTR list
// (wire_items.h) and written back, a mark of the trunk-number check restored, and read again.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "AddIn/WireBundle/common/wire_items.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace wirebundle {

// The piece's own line type name; empty when it cannot be opened.
std::wstring GetLinetypeName(host::ObjectId piece);

// Writes the bundle onto the piece (its line type deciding the general build's line codes),
// then restores its colour when the check had marked it. False, with nothing changed, when the
// piece has no KX_ATTR list (the customer build says so) or the list cannot be written back. A
// missing S3B9 is told on the command line by the general build and the rest is written.
bool WriteWiresToPiece(BuildKind build, host::ObjectId piece, const std::vector<Wire>& wires);
// The wires the piece carries (ReadBundle); empty without records. A missing S3B9 is told by
// the general build.
std::vector<Wire> ReadWiresOfPiece(BuildKind build, host::ObjectId piece);

}  // namespace wirebundle
