// The information check's run and removal over the parts of the pick-first set, else of the
// whole drawing: the texts of every part written on the check layers, and taken away again.
#pragma once

#include "AddIn/KxAinReport/check/info_lines.h"

namespace kxreport {

// The run values read anew at each run (customer, switch text position, text height from the
// text size in millimetres times the global scale, width factor); the choices and modes given.
InfoRun PrepareInfoRun(const InfoChoices& choices, const std::wstring& textSize, bool switchMode,
                       bool airVolumeMode, std::vector<std::vector<std::wstring>> parameters);

// Removes the old texts, then writes the texts of every part. Nothing at all when every choice
// is off. The number of entities that got texts.
int RunInfoCheck(const InfoRun& run);

// Erases the single-line texts and lines on _KX_REPORTCHECK (and _kx_sw in switch mode) of the
// pick-first set, else of the drawing; with ask, string 156 is asked first. The number erased.
int RemoveInfoTexts(bool ask, bool switchMode);

// 属性IDパラメータ.csv of the standard-parts folder; empty (with message 108) when it cannot be
// read or has no row.
std::vector<std::vector<std::wstring>> ReadAttributeParameters();

}  // namespace kxreport
