// The small text and number routines of the pipe route engine: the height of a part's top,
// centre or bottom, the height text shown for a part, trailing zeros and the settings switches
// of section "ｵﾌﾟｼｮﾝ". Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;

// What the pipe palette remembers for heights: the $P04 of the last picked part and its drawing
// mode (2: no offset).
struct PipeLevelMemory {
    std::wstring lastP04;
    int drawingMode = 0;
};

// The height of the part: mode 0 its top (S401 + |$P04|), 1 its centre (S401), any other its
// bottom (S401 - |$P04|). A part whose $P04 is 0 or missing takes the remembered one (none, or
// drawing mode 2: 0).
double PipeComn_GetPartLevel(host::ObjectId part, int mode, const PipeLevelMemory* palette);
inline double PipeComn_HeightByReference(host::ObjectId part, int mode,
                                         const PipeLevelMemory* palette)
{
    return PipeComn_GetPartLevel(part, mode, palette);
}

// The height text shown for the part. Without a height text: S401 - $P04 in "%.1f" without a
// trailing ".0", or S401 as a whole number when either is empty. With one (and a $P04), the text
// itself becomes its value - $P04 the same way; callers read the text then.
void PipeComn_FormatSizeText(std::wstring& out, host::ObjectId part, std::wstring* heightText);

// Removes a trailing "." followed by exactly count zeros (12.0 gives 12 for count 1; 12.00 and
// 120 stay). Nothing for count 0 or less.
void TrimDecimalZeros(std::wstring& text, int count);

// Whether the switch key of section (of the main settings file) is on: its value contains "ON".
// "TARVO_XYZ" and "RC+POINT" are on without reading; "PIPE_DIR_SUCCEED" is read (value gets it)
// and always off. value, when given, gets what was read. The palette is not used.
bool IsIniOptionOn(const CPipeView* palette, const std::wstring& key, std::wstring* value,
                   const std::wstring& section = L"ｵﾌﾟｼｮﾝ");
