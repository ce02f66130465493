// The language resource module of an add-in: "<add-in folder>/<id>/<add-in name>.dll", loaded for
// any language but 0 and Japanese (1041), whose texts the add-in carries itself.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace kxaddin {

// Whether the language needs a module (any but 0 and 1041).
bool NeedsLanguageModule(int languageId);

// The module of the language beside this add-in: none when the language needs none; none, after
// the line "ERROR:Resource dll load failed.\n path = <path>" on the command line, when it does
// not load (the add-in's own texts serve then).
host::ModuleHandle LoadLanguageModuleFor(int languageId);

// The text of the id from the add-in's resource module (this module when null), cut to the 259
// characters of the common library's string buffer; empty when the module has no such text.
std::wstring LoadBufferedText(host::ModuleHandle resources, unsigned id);

}  // namespace kxaddin
