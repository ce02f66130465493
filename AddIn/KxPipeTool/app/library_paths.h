// Where the pipe-use library lives, from the main settings file: the pipe route folder below the
// standard-parts folder, the templates below the system folder, and the 3D view's pipe table as
// its settings file kx3denv.xml names it.
#pragma once

#include "AddIn/KxPipeTool/library/use_changes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kxpipetool {

// Null when the main settings file names no standard-parts or system folder.
std::optional<LibraryPaths> LibraryPathsFrom(const std::wstring& mainSettingsFile);

// The file of the "pipe" entry of kx3denv.xml in the system folder, relative to that folder;
// "KX3D/pipe.csv" when the settings file or its entry is missing.
std::filesystem::path PipeTableIn(const std::filesystem::path& systemFolder);

// The spec file of a category: system folder + "\スペック\" + category + ".spec".
std::filesystem::path SpecFileOf(const std::wstring& mainSettingsFile,
                                 const std::wstring& category);

// Section "ｵﾌﾟｼｮﾝ", key "PLANT_SPEC" holds "ON" anywhere (exact case): the spec button is shown.
bool PlantSpecOn(const std::wstring& mainSettingsFile);

}  // namespace kxpipetool
