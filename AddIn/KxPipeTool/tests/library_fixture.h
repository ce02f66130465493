// A copy of the landed pipe-use library in a temporary folder, and the raw bytes of its files.
#pragma once

#include "AddIn/KxPipeTool/library/library_text.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace kxpipetool::testing {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        std::random_device seed;
        m_root = fs::temp_directory_path() / ("kxpipetool-" + std::to_string(seed()));
        fs::create_directories(m_root);
        m_route = m_root / host::ToPath(L"配管");
        fs::copy(fs::path(KX_SOURCE_ROOT) / host::ToPath(L"data/Parts/経路/配管"), m_route,
                 fs::copy_options::recursive);
    }
    void TearDown() override
    {
        SetLibraryWriterForTest(nullptr);
        std::filesystem::remove_all(m_root);
    }

    static std::string Bytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A library writer that always fails.
    static host::Status FailingWriter(const host::PathArg&, std::string_view)
    {
        return host::Status::WriteFailed;
    }
    // text as the library writes it (CP932, CR LF).
    static std::string Cp932(std::wstring_view text) { return EncodeLibraryText(text); }

    std::filesystem::path m_root;
    std::filesystem::path m_route;
};

}  // namespace kxpipetool::testing
