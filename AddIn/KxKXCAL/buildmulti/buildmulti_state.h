// The module-wide values of the building-multi command and its capacity check: what the sizing
// dialog remembers between dialog steps, the symbols offered in its "記号" box during one command
// run, and the text sizes of the next capacity check. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace kxcal {

// The sizing dialog's values that outlive it (-1 and empty: none).
struct BuildMultiRemembered {
    int unitButton = -1;  // 0 室内機, 1 室外機
    int tableIndex = -1;  // the selected row of the size-table list
    std::wstring symbol;  // the text of the "記号" box
    int checkBox = -1;    // 設定確認: 0 off, 1 on
};

struct BuildMultiState {
    BuildMultiRemembered remembered;
    // The items of the "記号" box, kept for the later dialog steps of the same command run.
    std::vector<std::wstring> symbols;
    // Set when a run ends by opening the capacity check: the next start keeps the remembered
    // values, and clears the flag after its first dialog step.
    bool keepRemembered = false;
    // The capacity check's text height and width for its next dialog, as text.
    std::wstring checkTextHeight = L"2.0";
    std::wstring checkTextWidth = L"1.6";
};

BuildMultiState& BuildMulti();

// Back to the values at load (the unload and the tests); the capacity check dialog is closed.
void ResetBuildMultiState();

}  // namespace kxcal
