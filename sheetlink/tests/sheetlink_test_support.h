// What the SheetLink tests share: fixture and output folders, a fresh copy of a fixture book, and
// the independent read-back of a saved book (openpyxl) as sorted fact lines.
#pragma once

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace sheetlink::testing {

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(KX_TEST_DATA_DIR) / name;
}

// An empty folder of the test's own below the run's output.
inline std::filesystem::path OutputFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A copy of a fixture in the test's folder, for tests that change or save it.
inline std::wstring CopyOfFixture(const std::string& name)
{
    const auto target = OutputFolder() / name;
    std::filesystem::copy_file(FixturePath(name), target);
    return host::PathToText(target);
}

inline std::wstring FixtureText(const std::string& name)
{
    return host::PathToText(FixturePath(name));
}

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The facts openpyxl reads from a book ("value Sheet!A1 abc", "border Sheet!B2 top thick", ...);
// empty, with a failure added, when it cannot read it.
inline std::set<std::string> ReadBack(const std::filesystem::path& book)
{
    const auto report = book.parent_path() / (book.stem().string() + "_read_back.txt");
    const std::string command = "/usr/bin/python3 \"" + std::string(KX_SHEETLINK_CHECK_SCRIPT) + "\" \"" +
                                book.string() + "\" > \"" + report.string() + "\"";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "openpyxl cannot read " << book;
        return {};
    }
    std::set<std::string> lines;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

}  // namespace sheetlink::testing
