// The values one add-in keeps from its load to its unload: how it finds Tarvo.arx, the handle it
// took at attach, the kept settings path and the chosen language. One set per module (the frame
// is compiled into each add-in); main thread only.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include "host/base/modules.h"

#include <string>

namespace kxaddin {

struct FrameState {
    MainLookUp lookUp = MainLookUp::ByName;
    host::ModuleHandle attachedMain{};  // Tarvo.arx as found at attach; cleared when it unloads
    std::wstring settingsFile;          // a copy of KXAddinGetIniFile's text, when kept
    int languageId = 0;
    host::ModuleHandle languageModule{};  // loaded for a language other than 0 and 1041
};

FrameState& State();

// The module the add-in's texts and dialogs come from: the language module when one is loaded,
// else the add-in itself.
host::ModuleHandle ResourceModule();
// The add-in's text of that id from its resource module; empty when neither has it.
std::wstring FrameText(unsigned id);

// Frees the language module and puts every value back to its state before load (the unload, a
// refused load and the test fixtures).
void ResetFrameState();

}  // namespace kxaddin
