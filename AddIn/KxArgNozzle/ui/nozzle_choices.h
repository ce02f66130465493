// The items of the nozzle list's drop-down cells, built afresh for each opening from the parts
// library, the project and a fixed set; missing folders or settings give none.
#pragma once

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kxnozzle {

// The subfolders' names, sorted without regard to case; none for a missing folder.
std::vector<std::wstring> SubFolders(const std::filesystem::path& folder);

// The nozzle folder: the route parts index joined with the nozzle parts index.
std::filesystem::path NozzleFolder(const NozzleSettings& settings);

// The part definition of a standard folder: its first ".csv" (names sorted without regard to
// case); empty when it has none.
std::wstring PartDefinitionIn(const std::filesystem::path& standardFolder);

// The sizes a standard folder offers: its first ".csv" part definition (names sorted without
// regard to case) names the part folder and prefix in SDNM, below the route parts index.
std::vector<std::wstring> StandardSizes(const NozzleSettings& settings,
                                        const std::filesystem::path& standardFolder);

// The items of a column for a row: kinds, standards of the row's kind, sizes of its standard,
// the view letters (empty, "U", "D"), the project's specs (pipeSystems with a spec file). None
// for another column, or when the nozzle parts index or the spec folder is empty.
std::vector<std::wstring> ChoicesOf(int column, const NozzleCells& row,
                                    const NozzleSettings& settings,
                                    const std::vector<std::wstring>& pipeSystems);

}  // namespace kxnozzle
