// The nozzle add-in's calls of Tarvo.arx, each bound by name at the call and answering as if
// nothing were there when the main plug-in or the export is missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxnozzle {

// The equipment number a placed variable part asks the nozzles for, which is cleared with it so
// that it is taken once; nullopt when there is no request.
std::optional<std::wstring> TakeNozzleRequest();

// The project's pipe systems; none without the export.
std::vector<std::wstring> PipeSystems();

}  // namespace kxnozzle
