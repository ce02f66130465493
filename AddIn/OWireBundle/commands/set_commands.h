// The customer build's wire setting commands, started from the pattern editor: automatic
// setting (KX_OWIREBUNDLE_AUTOSET, "自動付与") walks from every panel that names a ticked row to
// the picked end piece; manual setting (KX_OWIREBUNDLE_MANUALSET, "個別付与") writes every ticked
// row onto the picked piece and the pieces of its group it reaches. Both hold the document
// lock from the pick to the end and give it back on every way out. Main thread only.
#pragma once

namespace owirebundle {

void AutoSetCommand();
void ManualSetCommand();

}  // namespace owirebundle
