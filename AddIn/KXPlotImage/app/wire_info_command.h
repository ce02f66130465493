// KX_CONFWIREINFO: the wiring information check the legend check dialog's 実行 of 情報確認 types.
#pragma once

namespace kxplot {

// Walks the drawing's circuits with the legends the dialog handed over, writes every piece's wire
// spec beside it as a check label and marks the pieces whose spec stays open in the dialog's
// confirmation colour. Without the dialog (no KX_WIREHANREI yet) it says so and draws nothing.
void ConfirmWireInfoCommand();

}  // namespace kxplot
