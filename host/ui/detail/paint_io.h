// File helpers the painting code needs: UTF-8 file names, whole-file reads and atomic writes that
// report why they failed. Only host/ui includes this.
#pragma once

#include "host/base/result.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace host::detail {

std::filesystem::path PathFromWide(const std::wstring& path);

Result<std::vector<std::byte>> ReadWholeFile(const std::wstring& path);

// Writes into "<name>.tmp<n>" beside the target, then renames it over the target; on failure the
// target is untouched and the temporary file removed. Returns the number of bytes written.
Result<std::size_t> WriteFileAtomically(const std::wstring& path, std::span<const std::byte> bytes);

}  // namespace host::detail
