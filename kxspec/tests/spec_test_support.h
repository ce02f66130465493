// Helpers of the spec editor's tests: a fresh folder per test, files written as CP932 bytes from
// UTF-8 text, and whole-file bytes for comparisons.
#pragma once

#include "kxspec/tables/spec_state.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kxspec::testing {

namespace fs = std::filesystem;

// A folder of its own below the test output, emptied first.
inline fs::path FreshFolder(const std::string& group)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "kxspec" / group / info->name();
    std::error_code error;
    if (fs::exists(folder, error)) {  // a read-only folder or file of an earlier run
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
        for (const auto& entry : fs::recursive_directory_iterator(folder, error))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    return folder;
}

inline std::string Cp932(const std::wstring& text)
{
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    return bytes ? *bytes : std::string();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The text (UTF-8 source literal, "\n" line ends kept as given) written as CP932.
inline void WriteCp932(const fs::path& path, const std::wstring& text)
{
    WriteBytes(path, Cp932(text));
}

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::wstring Text(const fs::path& path)
{
    return host::PathToText(path);
}

// Every test starts from the plug-in's state before load.
class SpecTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSpecState(); }
    void TearDown() override { ResetSpecState(); }
};

}  // namespace kxspec::testing
