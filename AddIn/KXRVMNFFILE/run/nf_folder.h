// The NF folder: where the export writes its files and where the converter program lives.
#pragma once

#include <filesystem>
#include <string>

namespace kxrvmnf {

// The system folder the export dialog keeps followed by "\CUSTOM\NFFILE\".
std::wstring NfFolderText();
// The NF folder as a path of this machine.
std::filesystem::path NfFolderPath();
// Creates the NF folder (one level) when it is missing; false when it is still not a folder.
bool EnsureNfFolder();

}  // namespace kxrvmnf
