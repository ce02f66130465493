// The import option dialog CDlgOption (218, "DXF/CEQ→KX変換設定") that button 303 opens.
#pragma once

namespace kxceq {

struct ExchangeState;

// Runs the dialog modally: kIdOk after its OK stored the option tables, kIdCancel, or 0 when a
// material file is missing.
int RunImportOptionDialog(ExchangeState& state);

}  // namespace kxceq
