// An add-in's own string table and the language its texts are shown in, for the add-ins that
// choose the language when they register their texts: key LCID of section LANGUAGE of the main
// settings file when it is set, else the user-interface language. One choice per module (the
// frame's library is compiled into each add-in); main thread only.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxaddin {

// Registers the own table (once), frees a module loaded before and chooses the language again,
// loading its module when it needs one (LoadLanguageModuleFor). own outlives the module's use.
void SelectLanguage(std::span<const host::StringEntry> own, const std::wstring& settingsFile);
// The text with this id: the language module's, else the own table's (registered first when it
// is not yet); empty when neither has it.
std::wstring LoadText(std::span<const host::StringEntry> own, unsigned id);
// Frees the language module; the own texts serve again.
void FreeLanguage();
// Whether a language module is loaded.
bool HasLanguageModule();
// The module the add-in's dialogs and texts come from: the language module when one is loaded,
// else the add-in itself.
host::ModuleHandle SelectedResourceModule();
// The language chosen by SelectLanguage (1041 before).
int LanguageId();

}  // namespace kxaddin
