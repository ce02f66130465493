// The process's current folder as Windows-style callers see it: a drive path ("D:\Lib\Parts")
// maps to its folder under the host root, and the real folder maps back to the drive path.
// Relative paths at the boundary (NormalizePath) resolve against this folder.
#pragma once

#include "host/base/paths.h"
#include "host/export.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The Windows-style path of a real path below the host root's drive folders: <root>/drive-d/a/b
// gives "D:\a\b", <root>/drive-d gives "D:\". nullopt for anything outside them.
HOST_API std::optional<std::wstring> WindowsPathOf(const std::filesystem::path& real);

// Makes the folder path names the process's current folder. False, with the current folder
// unchanged and LastSystemError() set (kPathNotFound, or kFileNotFound for a file), when it
// names no folder.
HOST_API bool SetCurrentFolder(const PathArg& path);
// The process's current folder, as a drive path when it lies below a drive folder of the host
// root, else as the real path's text.
HOST_API std::wstring CurrentFolder();

// The installation (start) folder: the process's current folder when the host was loaded, the
// folder the installation's relative paths (the sample settings' "data\System") are written
// from; choosing a folder in a shell tree moves the current folder, never this one.
// SetStartFolder names another one (the installation of a test).
HOST_API std::filesystem::path StartFolder();
HOST_API void SetStartFolder(const std::filesystem::path& folder);

// The folder a relative path whose first step is firstStep is read from: the current folder
// when that step names an entry there (caselessly), as the platform reads it; else the start
// folder when it names one there, so that an installation-relative path keeps naming the
// installation's file after another folder was made current; else the current folder.
// NormalizePath and the shell namespace's relative lists resolve through it.
HOST_API std::filesystem::path RelativePathBase(const std::filesystem::path& firstStep);

}  // namespace host
