// Paths for the drawing-file tests: fixtures in the source tree, outputs in the run's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace host::dxf::testing {

inline std::filesystem::path DataDir()
{
    return KX_TEST_DATA_DIR;
}

// A fresh folder for the current test under the run's output folder.
inline std::filesystem::path OutputDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace host::dxf::testing
