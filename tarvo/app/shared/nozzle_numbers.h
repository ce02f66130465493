// The next free nozzle names of a prefix: the program parts' "SNN" attributes hold names such as
// "N-3", and new nozzles take the numbers after the highest or the gaps below it. Main thread
// only.
#pragma once

#include <string>
#include <vector>

// n names "prefix-k" (names emptied first): without fillGaps the numbers after the highest in
// use; with it the unused numbers below the highest first, ascending, then those after it.
// 1 when the drawing was searched; 0 for an empty prefix, n below 1 or a failed selection.
int KxceComn_NextNozzleNumbers(const std::wstring& prefix, int n, std::vector<std::wstring>& names,
                               bool fillGaps);
