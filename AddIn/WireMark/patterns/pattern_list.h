// The patterns of the open project: one ordered list and its current pattern, process-wide, so the
// drawing commands reach the current pattern without the palette. Main thread only.
#pragma once

#include "AddIn/WireMark/patterns/wiring_pattern.h"

#include <string>
#include <vector>

namespace wiremark {

struct PatternList {
    std::vector<WiringPattern> patterns;  // file order; new patterns at the end
    int current = -1;                     // index into patterns; -1 for none
    std::wstring project;                 // the open project's name; empty for none
};

PatternList& Patterns();
// Frees every pattern; no current pattern.
void ClearPatternList();
// The current pattern, or null.
WiringPattern* CurrentPattern();

// The first pattern named so, ignoring case, becomes current; else the first pattern does and the
// answer is false.
bool SelectPatternByName(const std::wstring& name);
// The pattern named exactly so becomes current; false (current kept) when none is.
bool FindPatternByExactName(const std::wstring& name);

// Compacts every pattern; when any row moved, says so once ("空白行は削除されました。").
bool CompactAllPatterns();

struct PatternCheck {
    int code = 0;          // 0 ok; -1 no text height; -2 height not above 0; -3 an incomplete row
    std::wstring pattern;  // with -3: the pattern's name
    int row = -1;          // with -3: the row's position, from 0
};
// Checks the height field's text, then every pattern's rows up to its first empty one.
PatternCheck ValidateAllPatterns(const std::wstring& heightText);

}  // namespace wiremark
