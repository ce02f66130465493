// The texts the whole add-in reads once the export dialog has opened: the system folder and the
// air-terminal part name. Module-wide, main thread only; the export dialog sets them at its
// initialisation and ResetSharedTexts empties them (unload, test fixtures).
#pragma once

#include <string>

namespace kxrvmnf {

struct SharedTexts {
    std::wstring systemFolder;      // key ｼｽﾃﾑ of the main settings file; sub-paths start with "\"
    std::wstring airTerminalName;   // "制気口"
};

SharedTexts& Shared();
void ResetSharedTexts();

}  // namespace kxrvmnf
