// The pattern chosen in the variable-part dialog, kept for the placement that follows its OK: the
// part's pattern file, its working copy and the chosen index, and the save of that choice into the
// working copy once the part is placed. Main thread only.
#pragma once

#include <string>

namespace tarvo::ui::variablepart {

struct VariablePatternChoice {
    std::wstring patternFile;  // g_strPatternFile
    std::wstring patternCopy;  // g_strPatternCopy
    int choice = -1;           // g_nPatternChoice: -1 until an OK chose one
};

VariablePatternChoice& PatternFiles();
// Forgets the files and the choice (loading and the fixtures' reset).
void ResetPatternChoice();

}  // namespace tarvo::ui::variablepart

// Writes the chosen pattern into the working copy of the pattern file; false (a message shown
// when a copy failed) when nothing was saved or no choice was made.
bool VariablePart_SavePatternChoice();
