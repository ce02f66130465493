// One export of a drawing: the host writes it as a 2004 DXF text, the reader builds the export
// records from it, the preparation completes them, and the DXF rewrite of that text and the CEQ
// writer write the pair.
#pragma once

#include <string>

namespace host {
class Database;
}

namespace kxceq {

struct ExchangeState;

// Exports drawing to targetDxf (version 1 to 4 of the version list) and the CEQ file of the same
// name with ".ceq" beside it. 0 done; -1 when the drawing cannot be written as text or read
// back, or the DXF rewrite or the CEQ writer fails. The export list is freed at the end; the
// drawing is only read.
int CeqExport_Run(ExchangeState& state, const host::Database& drawing, const std::wstring& targetDxf,
                  int version);

}  // namespace kxceq
