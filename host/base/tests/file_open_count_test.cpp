// Every file the host opens for reading is counted, found or not; nothing else counts.
#include "host/base/atomic_file.h"
#include "host/base/file_open_count.h"
#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/base/text_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// The counter is shared by the process, so each check compares with the count taken before the
// first read: one more for the file found, one more for the missing one, none for PathExists.
TEST(FileOpenCount, CountsEveryReadingOpenAndNothingElse)
{
    const fs::path folder = test::FreshFolder();
    const fs::path file = folder / "a.txt";
    std::ofstream(file) << "abc";
    const std::uint64_t before = FileOpenCount();
    ASSERT_TRUE(ReadFileBytes(file));
    EXPECT_EQ(FileOpenCount(), before + 1);
    EXPECT_FALSE(ReadFileBytes(folder / "missing.txt"));
    EXPECT_EQ(FileOpenCount(), before + 2) << "a missing file was still looked for";
    (void)PathExists(file);
    EXPECT_EQ(FileOpenCount(), before + 2) << "asking whether it exists opens nothing";
    // Counts one opening by itself, with no file touched, which brings the total to three.
    NoteFileOpen();
    EXPECT_EQ(FileOpenCount(), before + 3);
}

}  // namespace
}  // namespace host
