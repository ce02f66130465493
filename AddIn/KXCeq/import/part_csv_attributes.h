// The attribute items of an imported piece taken from its product's attribute table, with the
// values its CEQ entry supplies put in place (sizes, elevation, material, use, elbow angle), and
// the KX_DUCTPARA block from the product's size table (".siz") when it has one.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor, appended to the import's DXF text after the KX_ATTR header lines:
// one "1000" item per data row of the table, the closing items, then the parameter block. 0; -1
// when the table cannot be read (nothing written) or a size table exists and cannot be read (the
// items written, no parameter block).
int WriteImportAttributeItems(ExchangeState& state, std::wstring tablePath);

// The same writer under the name the piece record writers use.
inline int WritePartCsvAttributes(ExchangeState& state, std::wstring tablePath)
{
    return WriteImportAttributeItems(state, std::move(tablePath));
}

}  // namespace kxceq
