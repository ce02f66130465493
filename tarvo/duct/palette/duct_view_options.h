// The duct palette's settings read once when the main plug-in loads: the option switches and the
// plan-symbol sizes (kept in duct_palette_state.h).
#pragma once

// Reads the option switches from [ｵﾌﾟｼｮﾝ] and [CUSTOM] of the main settings file and from
// KxConfig.ini, every switch from its start value, so a second load keeps nothing of the first
// (REIBAI_SIZE aside, which the loader only ever turns on). Tells the shape library whether the
// RVM variant is on (SetRVMFlag).
void DuctView_LoadOptions();
// Sets the seven plan-symbol sizes for the Ormund variant switch (DuctPaletteGlobals), which the
// start-up sets first.
void DuctView_SetSymbolSizes();
