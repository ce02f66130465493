// The folder chain: each missing level made in turn, existing ones passed, the last part left
// alone, and the failing level named.
#include "hostutil/folder_chain.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FolderChainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(KX_TEST_OUTPUT_DIR) / "folder_chain" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
    }
    std::wstring Under(const std::wstring& rest) const
    {
        return host::PathToText(root) + L"\\" + rest;
    }
    fs::path root;
};

TEST_F(FolderChainTest, EachMissingLevelIsMadeAndTheLastPartIsNot)
{
    const hostutil::FolderChainOutcome made =
        hostutil::MakeFolderChain(Under(L"D\\A\\B\\name.dxf"));
    EXPECT_EQ(made.systemError, 0);
    EXPECT_TRUE(fs::is_directory(root / "D" / "A" / "B"));
    EXPECT_FALSE(fs::exists(root / "D" / "A" / "B" / "name.dxf"));
    EXPECT_EQ(hostutil::MakeFolderChain(Under(L"D\\A\\B\\")).systemError, 0)
        << "existing levels are passed";
}

TEST_F(FolderChainTest, ALevelThatCannotBeMadeStopsTheChainWithItsName)
{
    std::ofstream(root / "D") << "a file";
    const hostutil::FolderChainOutcome made = hostutil::MakeFolderChain(Under(L"D\\A\\B\\"));
    EXPECT_EQ(made.systemError, host::syserr::kPathNotFound);
    EXPECT_EQ(made.failedLevel, Under(L"D\\A")) << "the file D is passed, D\\A cannot be made";
    EXPECT_EQ(host::LastSystemError(), made.systemError);
    EXPECT_FALSE(fs::exists(root / "D" / "A"));
}

}  // namespace
