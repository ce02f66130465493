// The single-line pipe symbol of a fitting: its table in the shape folder of the system folder's
// "単線配管" and the SSNM it names. Main thread only.
#pragma once

#include <string>

class CPipeView;

// The shape folder of the index: "単線配管\" and the index's entry of "単線配管.odr" (from 0)
// when that table has one, else "一般\" (0), "排水\" (1), "汚水\" (2) or "冷媒\" (any other).
// symbol gets the SSNM of the table named as the part file (its name after the last "\") in that
// folder. A shape index of -1 is the palette's choice (the first without a palette); with the
// palette's material "ガス" the tables "T", "Y" and "ST" take the first. 0; -1 without a system
// folder or a readable table.
int PipeComn_FindSinglePipeSymbol(const CPipeView* palette, const std::wstring& partFile,
                                  std::wstring& symbol, int shapeIndex);
inline int PipeComn_FindSingleLineDrawing(const CPipeView* palette, const std::wstring& partFile,
                                          std::wstring& symbol, int shapeIndex)
{
    return PipeComn_FindSinglePipeSymbol(palette, partFile, symbol, shapeIndex);
}
