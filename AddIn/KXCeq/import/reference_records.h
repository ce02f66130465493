// What the import's DXF rewrite writes for one piece of the CEQ file: the element code of its
// block record and the records its block reference carries after the rotation.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor, the piece at index (0-based) of the CEQ file: "RBS-<index>" for
// a vertical straight piece, "RTM-<index>" for another straight piece, else the code of its
// classified part (CeqImport_WriteElementName), as the KX_ELEMENT lines. Sets the cursor's element
// text and gives it; empty without a cursor.
std::wstring ImportElementCode(ExchangeState& state, long index);

// For the import list's cursor, appended to the import's DXF text: its KX_LINK record (not for
// boxes and chambers, whose part record writes its own), then for straight ducts ("|3|1",
// "|13|1", "|13|3") the material item and their route's attributes, for pipe runs ("|A...")
// their route's attributes, and for every other piece the records of its classified part.
void WriteReferenceRecords(ExchangeState& state);

}  // namespace kxceq
