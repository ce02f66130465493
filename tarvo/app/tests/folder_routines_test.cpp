// Removing a folder tree: files and sub-folders go, a missing path counts as done, and symbolic
// links inside the tree are removed as links without touching what they point at.
#include "tarvo/common/routines/folder_routines.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

TEST_F(TarvoTest, DeleteFolderRemovesTheTreeButNothingOutsideIt)
{
    const fs::path tree = Root() / "work";
    const fs::path outside = Root() / "keep";
    fs::create_directories(tree / "a" / "b");
    fs::create_directories(outside / "inner");
    WriteBytes(tree / "top.txt", "1");
    WriteBytes(tree / "a" / "b" / "deep.txt", "2");
    WriteBytes(outside / "precious.txt", "3");
    WriteBytes(outside / "inner" / "also.txt", "4");
    fs::create_directory_symlink(outside, tree / "a" / "link-to-folder");
    fs::create_symlink(outside / "precious.txt", tree / "link-to-file");

    EXPECT_NE(KxceComn_DeleteFolder(tree), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(ReadBytes(outside / "precious.txt"), "3");
    EXPECT_EQ(ReadBytes(outside / "inner" / "also.txt"), "4");

    EXPECT_EQ(KxceComn_DeleteFolder(Root() / "never-there"), 1);

    // The folder given is itself a link: the link goes, its target stays.
    const fs::path link = Root() / "folder-link";
    fs::create_directory_symlink(outside, link);
    EXPECT_NE(KxceComn_DeleteFolder(link), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(ReadBytes(outside / "precious.txt"), "3");
}

}  // namespace
}  // namespace tarvo::testing
