// Files the benchmarks write into their host roots.
#pragma once

#include "host/base/encoding.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kx_bench {

// Writes text as CP932, dated ten seconds back so that the file cache trusts its stamp at once.
inline void WriteCp932(const std::filesystem::path& file, const std::wstring& text)
{
    std::filesystem::create_directories(file.parent_path());
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    std::ofstream(file, std::ios::binary)
        << std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) - std::chrono::seconds(10));
}

}  // namespace kx_bench
