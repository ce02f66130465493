// The functions of the main plug-in the NF export uses, each looked up by name in the loaded
// "Tarvo.arx" at the moment of use; none is linked. A missing module or export gives nullopt, and
// each caller goes on as its own description says.
#pragma once

#include "host/db/fwd.h"

#include <optional>
#include <string>

namespace kxrvmnf {

// KXAddinGetIniFile: the main settings file's name as the main plug-in keeps it (a copy).
std::optional<std::wstring> MainSettingsFileName();
// KXAddinGetFLHeightFromELHeight: the height above the drawing's floor of a height above the
// building datum.
std::optional<double> FloorHeightFromDatumHeight(double heightMm);
// RePlaceElWithFl: recomputes the elevation attributes of the drawing; false when not done.
bool RecomputeElevations(host::Database* db);

}  // namespace kxrvmnf
