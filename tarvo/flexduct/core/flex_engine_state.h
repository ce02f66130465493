// The small operations on the flexible-duct engine's state: the six parameter lists, the part
// tables' use codes, the current sizes of the fitting being drawn with their saved copy, and the
// spreading of a palette size entry over them. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

// Empties the six parameter lists and sets the list kind to 0; the part tables stay.
void KDuctCore_ClearParaLists();
// The name the route code calls it by.
inline void KDuctCore_ClearPartTables()
{
    KDuctCore_ClearParaLists();
}
// Empties the list the list kind selects; a kind outside 0-5 does nothing.
void KDuctCore_ClearCurrentParaList();

// code := the use code (S303) of the table named name (ignoring case, first match) in division 0
// (firstDivision non-zero) or 1, loading the part tables first when that division has none. 1
// found; 0 not (code unchanged).
int KDuctCore_FindTableUseCode(int firstDivision, const std::wstring& name, std::wstring& code);

// items := the texts between commas, the text before the first comma dropped ("A,B,C" gives B,
// C); a text without comma gives itself, an empty text nothing. 0.
int KDuctCore_SplitCommaList(const std::wstring& text, host::StringList& items);

// The sizes of end 1 (W1, H1, D1) and of end 2 (W2, H2, D2).
void KDuctCore_SetEnd1Sizes(int width, int height, int diameter);
void KDuctCore_SetEnd2Sizes(int width, int height, int diameter);
inline void KDuctCore_SetFirstLegSize(int width, int height, int diameter)
{
    KDuctCore_SetEnd1Sizes(width, height, diameter);
}
inline void KDuctCore_SetSecondLegSize(int width, int height, int diameter)
{
    KDuctCore_SetEnd2Sizes(width, height, diameter);
}
// Each value that is not negative replaces its field (the list kind, W1, W2, H1, H2, D1, D2);
// returns d2.
int KDuctCore_SetCurrentSizes(int listKind, int w1, int w2, int h1, int h2, int d1, int d2);
// Sets W1, W2, H1, H2, D2, D1 and the fitting value.
void KDuctCore_SetFittingParams(int w1, int w2, int h1, int h2, int d2, int d1, int fittingValue);
// Copies W1, H1, W2, H2, the fitting value, D2 and D1 aside, and back.
void KDuctCore_SaveFittingParams();
void KDuctCore_RestoreFittingParams();

// Spreads a width/height entry over the sizes by the fitting type (1, 2 as given; 3, 4 the
// alternative sizes exchanged when alternative is set; 5, 6 width and height exchanged): each
// of width and height that is not negative sets ends 1, 2 and the third arm (truncated; nothing
// for a fitting type outside 1-6), and its text becomes "%d" of the end-1 value. A non-negative
// alternative width or height sets the fourth arm.
void KDuctCore_SetSizesFromEntry(std::wstring& widthText, std::wstring& heightText,
                                 int alternative, double width, double height,
                                 double alternativeWidth, double alternativeHeight);

// scale := the symbol display factor ("単線倍率").
void KDuctCore_GetSymbolScale(double& scale);
// The engine's symbol length.
double KDuctCore_GetSymbolLength();

// The stand pattern number after the use code in the flexible-duct route folder's stand pattern
// table (用途立管模様.sus); 0 when the table is missing, the code is absent or is its last field.
int KDuctCore_GetStandPattern(const std::wstring& useCode);
// KDuctCore_GetStandPattern of the use code of the table named name in division 0
// (firstDivision non-zero) or 1; 0 when the table is not listed.
int KDuctCore_GetTableStandPattern(int firstDivision, const std::wstring& name);
