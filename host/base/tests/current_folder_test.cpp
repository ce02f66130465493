/*
 * Checks how Windows-style paths map to real folders below a host root and back, and how the
 * process's current folder changes the reading of relative ones. Each test makes a fresh folder,
 * points the host root at it or at a folder inside it, and then compares real paths with the
 * Windows spelling. The current folder, host root and start folder outlive a single test, so the
 * fixture and the scoped helpers put them back. For a relative path the current folder is asked
 * first and the start folder second.
 */
#include "host/base/current_folder.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Puts the process's current folder back when a test ends, whatever it did.
class CurrentFolderTest : public ::testing::Test {
protected:
    // The framework calls this after a failed ASSERT too. The test's local objects are gone by
    // then, so the host root is restored before the folder.
    void TearDown() override { fs::current_path(m_saved); }

private:
    // Read while the fixture object is built, which happens anew for each test and before its body
    // runs.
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
    // The test creates none of these paths, so the mapping does not need them to exist. "." and
    // ".." are resolved on the way, and a bare drive folder gets its closing backslash.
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
    // The lower-case spelling must find the folders on disk, and CurrentFolder then reports them
    // as they are spelled there.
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
    // A valid folder is set first, so that each failed call below can be seen to leave it in
    // place.
    ASSERT_TRUE(host::SetCurrentFolder(L"D:\\Lib"));
    struct Case {
        const wchar_t* path;
        int error;
    };
    // A path that exists but is a file gives kFileNotFound, while a missing folder and an empty
    // path both give kPathNotFound.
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

// Names the start folder for one test and puts the old one back.
class ScopedStartFolder {
public:
    // The old folder is read in the initializer list, before the body replaces it.
    explicit ScopedStartFolder(const fs::path& folder) : m_previous(host::StartFolder())
    {
        host::SetStartFolder(folder);
    }
    ~ScopedStartFolder() { host::SetStartFolder(m_previous); }
    // A copy would restore the old folder a second time, at the end of its own life.
    ScopedStartFolder(const ScopedStartFolder&) = delete;
    ScopedStartFolder& operator=(const ScopedStartFolder&) = delete;

private:
    fs::path m_previous;
};

TEST_F(CurrentFolderTest, AnInstallationRelativePathIsReadFromTheStartFolderWhereverTheProcessIs)
{
    const auto scratch = host::test::FreshFolder();
    const fs::path root = scratch / "data";
    host::test::ScopedHostRoot scopedRoot(root);
    ScopedStartFolder scopedStart(scratch);
    host::test::WriteBytes(root / "System/pitch.csv", "600|900");
    host::test::WriteBytes(root / "drive-d/Lib/Parts/GV/GVS-01.dxf", "x");
    host::test::WriteBytes(root / "drive-d/Lib/Parts/GV/data/own.txt", "x");
    ASSERT_TRUE(host::SetCurrentFolder(L"D:\\Lib\\Parts"));
    // The current folder moved; the start folder stays.
    EXPECT_EQ(host::StartFolder(), scratch);
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts");
    struct Case {
        const wchar_t* path;
        fs::path expected;
    };
    // A path found through the start folder comes back absolute. The others stay relative, with
    // only their separators turned round.
    const Case cases[] = {
        {L"data\\System\\pitch.csv", root / "System/pitch.csv"},
        {L"DATA/system/PITCH.csv", root / "System/pitch.csv"},  // caseless, as everywhere
        {L"GV\\GVS-01.dxf", "GV/GVS-01.dxf"},                 // the current folder's own
        {L"Missing\\x.csv", "Missing/x.csv"},                 // neither: as the platform reads it
        {L"..\\Parts\\GV", "../Parts/GV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(host::NormalizePath(c.path), c.expected);
    }
    EXPECT_TRUE(host::PathExists(L"data\\System\\pitch.csv"));
    EXPECT_TRUE(host::ResolvesBelowRoot(L"data\\System\\pitch.csv"));
    EXPECT_TRUE(host::PathExists(L"GV\\GVS-01.dxf"));
    // Where the current folder holds the first step itself, that is what the path names.
    ASSERT_TRUE(host::SetCurrentFolder(L"GV"));
    EXPECT_TRUE(host::PathExists(L"data\\own.txt"));
    // The choice rests on the first step alone: GV has a "data" folder of its own, so the start
    // folder is not tried even though the file is missing here.
    EXPECT_FALSE(host::PathExists(L"data\\System\\pitch.csv"));
}

}  // namespace
