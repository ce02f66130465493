// The exports of the parametric-part drawing library: the settings-file name it looks its tables
// up in, and the drawing of the codes it knows. Neither throws.
#pragma once

#include "partgeom/export.h"

#include "host/db/ids.h"

#include <string>

extern "C" {

// Keeps its own copy of the main settings file's name (null: empty).
PARTGEOM_API void NordComnSetKxce_Inifile(const wchar_t* settingsFile) noexcept;
// Draws the view of a code the library knows into the open block definition: 0 drawn. The
// library draws no code yet: -1 for every code.
PARTGEOM_API int NordComn_ParaDraw(const wchar_t* partCode, host::ObjectId blockDefinition,
                                   const double* params, double scale, int view) noexcept;

}  // extern "C"

namespace partgeom {

// The name NordComnSetKxce_Inifile last stored.
PARTGEOM_API std::wstring SettingsFileName();

}  // namespace partgeom
