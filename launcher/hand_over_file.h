// The settings hand-over: the main settings file's bare name in "Kx_Edition.ekx" of the host's
// temporary folder, one line with CR LF, for the main plug-in to read once and delete.
#pragma once

#include <filesystem>
#include <string>

namespace kxce {

inline constexpr char kHandOverFileName[] = "Kx_Edition.ekx";

enum class HandOverWrite { Written, NoTemporaryFolder, NotWritten };

// Writes the file so that the plug-in takes it: a regular file of the user's, mode 0600, written
// beside its place and renamed over it, so neither a link nor someone else's file at that name is
// ever written through. The folder is the host's temporary folder (created when missing).
HandOverWrite WriteHandOverFile(const std::wstring& settingsFile);

// Where the file goes.
std::filesystem::path HandOverPath();

}  // namespace kxce
