// The clean-up every test program runs after a passing case: in a case's copy of the sample
// installation, what is still the sample's goes, and what the case made or changed stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kx_sample_copy_cleanup {
// Linked into every test program beside its cases.
void RemoveUnchanged(const std::filesystem::path& sample, const std::filesystem::path& copy);
}  // namespace kx_sample_copy_cleanup

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SampleCopyCleanup, OnlyTheSamplesUnchangedFilesAndFoldersGo)
{
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "sample-copy-cleanup";
    fs::remove_all(root);
    const fs::path sample = root / "sample";
    const fs::path copy = root / "case" / "kx";
    // The sample: a deep folder of many files, of which the copy holds only a few.
    for (int i = 0; i < 200; ++i)
        Write(sample / "Parts" / "lib" / ("p" + std::to_string(i) + ".csv"), "row " + std::to_string(i));
    Write(sample / "System" / "same.ini", "a=1\n");
    Write(sample / "System" / "changed.ini", "a=1\n");
    Write(sample / "System" / "longer.ini", "a=1\n");
    Write(sample / "System" / "deep" / "same.csv", std::string(200000, 'x'));
    Write(sample / "System" / "deep" / "tail.csv", std::string(200000, 'x'));
    Write(sample / "System" / "link.csv", "l");
    fs::create_directories(sample / "Empty");

    Write(copy / "System" / "same.ini", "a=1\n");
    Write(copy / "System" / "changed.ini", "a=2\n");  // same size, other bytes
    Write(copy / "System" / "longer.ini", "a=1\nb=2\n");
    Write(copy / "System" / "deep" / "same.csv", std::string(200000, 'x'));
    // Beyond the first blocks, only the last byte differs.
    Write(copy / "System" / "deep" / "tail.csv", std::string(199999, 'x') + "y");
    Write(copy / "System" / "new.ini", "made by the case");
    Write(copy / "Parts" / "lib" / "p7.csv", "row 7");
    fs::create_symlink("same.ini", copy / "System" / "link.csv");
    fs::create_directories(copy / "Empty");
    fs::create_directories(copy / "Made");  // a folder of the case's own, left empty

    kx_sample_copy_cleanup::RemoveUnchanged(sample, copy);

    struct Expected {
        const char* path;
        bool kept;
    };
    const Expected cases[] = {
        {"System/same.ini", false},     {"System/changed.ini", true},
        {"System/longer.ini", true},    {"System/deep/same.csv", false},
        {"System/deep/tail.csv", true}, {"System/deep", true},
        {"System/new.ini", true},
        {"Parts/lib/p7.csv", false},    {"Parts", false},
        {"System/link.csv", true},      {"Empty", false},
        {"Made", true},                 {"System", true},
    };
    for (const Expected& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(copy / c.path)), c.kept) << c.path;
    EXPECT_TRUE(fs::exists(sample / "System" / "same.ini")) << "the sample itself is untouched";
    EXPECT_TRUE(fs::exists(sample / "Parts" / "lib" / "p7.csv"));
}

}  // namespace
