#include "host/base/current_folder.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Puts the process's current folder back when a test ends, whatever it did.
class CurrentFolderTest : public ::testing::Test {
protected:
    void TearDown() override { fs::current_path(m_saved); }

private:
    fs::path m_saved = fs::current_path();
};

TEST_F(CurrentFolderTest, WindowsPathsMapBackFromTheDriveFoldersOnly)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    struct Case {
        fs::path real;
        std::optional<std::wstring> expected;
    };
    const Case cases[] = {
        {root / "drive-d/Lib/Parts", L"D:\\Lib\\Parts"},
        {root / "drive-c", L"C:\\"},
        {root / "drive-d/Lib/./Parts/../Bends", L"D:\\Lib\\Bends"},
        {root / "Windows/win.ini", std::nullopt},  // a host folder, no drive
        {root / "drive-cd/x", std::nullopt},       // not a drive folder's name
        {root.parent_path() / "elsewhere", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.real.string());
        EXPECT_EQ(host::WindowsPathOf(c.real), c.expected);
    }
}

TEST_F(CurrentFolderTest, SettingAFolderMovesTheProcessThereAndRelativePathsFollow)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    host::test::WriteBytes(root / "drive-d/Lib/Parts/A/elbow.dxf", "x");
    ASSERT_TRUE(host::SetCurrentFolder(L"d:\\lib\\parts\\a"));
    EXPECT_EQ(fs::current_path(), root / "drive-d/Lib/Parts/A");
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts\\A");
    EXPECT_TRUE(host::PathExists(L"elbow.dxf"));
    // Relative to the current folder, as the platform reads it.
    ASSERT_TRUE(host::SetCurrentFolder(L".."));
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts");
}

TEST_F(CurrentFolderTest, AMissingFolderOrAFileLeavesTheCurrentFolderAndSaysWhy)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    host::test::WriteBytes(root / "drive-d/Lib/list.txt", "x");
    ASSERT_TRUE(host::SetCurrentFolder(L"D:\\Lib"));
    struct Case {
        const wchar_t* path;
        int error;
    };
    const Case cases[] = {
        {L"D:\\Lib\\Missing", host::syserr::kPathNotFound},
        {L"D:\\Lib\\list.txt", host::syserr::kFileNotFound},
        {L"", host::syserr::kPathNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        host::SetLastSystemError(0);
        EXPECT_FALSE(host::SetCurrentFolder(c.path));
        EXPECT_EQ(host::LastSystemError(), c.error);
        EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib");
    }
}

}  // namespace
