// A parts library of the test's own under the host root: folders and files made from paths
// relative to "C:\lib", each test in a fresh folder.
#pragma once

#include "tarvo/app/process_state.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvo::ui::testing {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "C" / "lib");
        host::SetHostRoot(m_root);
    }
    void TearDown() override { tarvo::ResetProcessState(); }

    // "C:\lib\" followed by relative ("a\b" uses "\").
    static std::wstring Lib(const std::wstring& relative = L"")
    {
        return relative.empty() ? L"C:\\lib" : L"C:\\lib\\" + relative;
    }
    void MakeFolder(const std::wstring& relative)
    {
        std::filesystem::create_directories(host::PathArg(Lib(relative)).Resolve());
    }
    // A file holding text (UTF-8), its folder made first.
    void MakeFile(const std::wstring& relative, const std::string& text = "x")
    {
        const std::filesystem::path path = host::PathArg(Lib(relative)).Resolve();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_root;
};

}  // namespace tarvo::ui::testing
