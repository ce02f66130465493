// The import's DXF rewrite: a DXF our host wrote (AC1018) and the CEQ file of the same pieces
// become one DXF in which every piece found in both is a program part: its block an anonymous
// block with its element code and connection points, its reference on the CEQ's layer, colour,
// position and rotation with its KX_LINK, KX_ATTR and KX_DUCTPARA records. The file is streamed
// twice (scan, copy); the handle seed is patched into room kept for it.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// 0: state.currentDxfPath names the DXF the host is to read (the path handed in when the CEQ
// file holds no element; else the rewritten file, the input deleted). -1: the CEQ file cannot be
// read, the DXF cannot be opened or written, or it is damaged (it ends inside a section; a
// message names the file): no output is left, the input stays and currentDxfPath is unchanged.
// Elements whose block the DXF does not hold are skipped and counted (importSkippedCount).
int RewriteImportDxf(ExchangeState& state, std::wstring dxfPath, std::wstring ceqPath);

// Elevation and rise of every vertical straight piece from the pieces its ends meet.
void ComputeRiserHeights(ExchangeState& state);

// The same rewrite under the name of the import's steps.
inline int CeqImport_RewriteDxf(ExchangeState& state, std::wstring dxfPath, std::wstring ceqPath)
{
    return RewriteImportDxf(state, std::move(dxfPath), std::move(ceqPath));
}

}  // namespace kxceq
