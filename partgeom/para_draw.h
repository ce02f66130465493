// The exports of the parametric-part drawing library: the settings-file name it is handed, and
// the drawing of one view of a part by its code. Neither throws.
#pragma once

#include "partgeom/export.h"

#include "host/db/ids.h"

#include <string>

extern "C" {

// Keeps its own copy of the main settings file's name (null: empty). No drawing reads it.
PARTGEOM_API void NordComnSetKxce_Inifile(const wchar_t* settingsFile) noexcept;
// Draws the view of the part code into the open block definition (ParaDraw_Dispatch): 0 drawn
// (PQV999 draws nothing and answers 0), -1 refused; a routine's entities drawn before its
// refusal stay in the block. The scale is accepted and ignored. -1 with nothing drawn for a
// null code or parameter array, a code outside the table and one not drawn yet. params must
// hold at least 20 values.
PARTGEOM_API int NordComn_ParaDraw(const wchar_t* partCode, host::ObjectId blockDefinition,
                                   const double* params, double scale, int view) noexcept;

}  // extern "C"

namespace partgeom {

// The name NordComnSetKxce_Inifile last stored.
PARTGEOM_API std::wstring SettingsFileName();

}  // namespace partgeom
