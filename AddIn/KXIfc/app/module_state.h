// KXIfc.arx's module-wide state, set at load and read by every command: the main plug-in's
// handle, the main settings file it names and the file the export chose (the language is the
// add-in frame's). Main thread only; ResetModuleState is the one reset (the unload
// and the tests call it).
#pragma once

#include "host/base/modules.h"

#include <string>

namespace kxifc {

struct IfcModuleState {
    host::ModuleHandle mainPlugIn{};       // "Tarvo.arx" when loaded
    std::wstring iniFile;                  // KXAddinGetIniFile's text; empty without it
    std::wstring exportFileName;           // the file KX_IFC_OUT chose, read when the export ends
};

IfcModuleState& ModuleState();

// Where the add-in's texts and dialogs come from.
host::ModuleHandle ResourceModule();

// Frees the language module and gives every value its start value, the property values' state
// (values/export_piece_state.h) too.
void ResetModuleState();

}  // namespace kxifc
