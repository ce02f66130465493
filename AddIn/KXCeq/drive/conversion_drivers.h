// The two conversion drivers every button of the exchange dialog ends in: the export of one
// drawing into a DXF/CEQ pair and the import of one pair into a drawing. Results: 0 converted,
// 1 stopped by the user (or a step that is not an error), -1 failed; each file's progress goes to
// the command line as "<path>変換中...", "変換失敗" or "変換成功".
#pragma once

#include "AddIn/KXCeq/drive/exchange_names.h"

#include <string>

namespace host {
class Database;
}

namespace kxceq {

struct ExchangeState;

// Single export (BatchDirection 3): asks for the target in the save dialog (proposed: the
// source's name without folder and extension) and, when the DXF or the CEQ exists, whether to
// overwrite; then exports drawing as it is now (written again as a 2004 DXF, unsaved changes
// included). The drawing is only read.
int ExportCurrentDrawing(ExchangeState& state, const host::Database& drawing,
                         const std::wstring& sourcePath);
// Batch export (BatchDirection 1): reads the source drawing into a side database and exports it
// to the targets the batch chose. An unreadable source: "DWGファイルの読み込みが失敗。errcode = %d".
int ExportBatchDrawing(ExchangeState& state, const std::wstring& sourcePath,
                       const ExportTargets& targets);

// The pair of a chosen file: 0 with path naming the DXF and ceqPath its CEQ; 1 for a DXF without
// its CEQ (warned: imported without attributes); -1 for any other file (no message) or a CEQ
// without its DXF (error message).
int CheckFilePair(std::wstring& path, std::wstring& ceqPath);

// Import of one pair. BatchDirection 2 writes state.BatchDwgPath; otherwise the chosen path with
// "dwg", asked for when the file the host writes for it exists. With the CEQ file the DXF is first
// copied in the 2004 format and rewritten with the attributes; the copies are deleted at the end.
// The drawing is saved (an existing file kept as ".bak"), and a single import opens it as the
// current document. state.currentDxfPath names the written drawing after a success.
int ImportPair(ExchangeState& state, const std::wstring& chosenPath);

}  // namespace kxceq
