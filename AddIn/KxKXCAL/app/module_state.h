// The module-wide values of the calculation add-in, shared by its commands and dialogs: the
// settings file read at load (the language is the add-in frame's) and the switches the direct-run commands and the check boxes set. One set per process; main thread only.
#pragma once

#include "host/base/modules.h"
#include "host/db/ids.h"

#include <string>

namespace kxcal {

struct CalModuleState {
    std::wstring mainSettingsFile;        // KXAddinGetIniFile's text at load; empty without it
    bool directRun = false;               // the next calculation takes prePicked and runs at once
    host::ObjectId prePicked{};           // the piece a direct-run command chose
    bool directRepeatGuard = false;       // the pipe calculator ran once already
    bool checkDisplay = true;  // "設定確認": write check texts for unannotated pieces
    // The ventilation divisions' layers, kinds 1 and 2; replaced only by a non-empty text.
    std::wstring divisionLayers[2];
    // The ventilation tables' text and frame layers; replaced only by a non-empty text.
    std::wstring tableTextLayer, tableFrameLayer;
};

CalModuleState& ModuleState();

// Frees the language module and puts every value back to its state before load (the unload and
// the test fixtures).
void ResetModuleState();

}  // namespace kxcal
