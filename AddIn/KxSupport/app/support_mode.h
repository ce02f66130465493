// Duct or pipe: the support mode lives from the load to the unload and carries the dialog's
// choice of one command into the next; the three texts every stage reads follow from it.
#pragma once

#include <string>

namespace kxsupport {

inline constexpr int kDuctMode = 2;
inline constexpr int kPipeMode = 1;

struct ModeTexts {
    std::wstring tableFile;         // the attribute template of a support
    std::wstring partName;          // written into a support's attribute record
    std::wstring definitionFolder;  // below the system folder
};

// Any value but 2 counts as pipe.
int SupportMode();
void SetSupportMode(int mode);
ModeTexts TextsOfMode(int mode);
// The texts of the current mode, set at every command start.
const ModeTexts& CurrentTexts();
void RefreshModeTexts();

}  // namespace kxsupport
