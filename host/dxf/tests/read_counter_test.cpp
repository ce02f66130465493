// Every drawing file read from disk is counted once; refused names, missing files and drawings
// read from memory are not.
#include "host/dxf/read_counter.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

TEST(DrawingFileReads, EachFileReadCountsOnceAndAResetStartsAgain)
{
    const auto dir = testing::OutputDir();
    const auto text = WriteText(Database::CreateDefault());
    ASSERT_TRUE(text);
    testing::WriteBytes(dir / "part.dxf", *text);

    ResetDrawingFileReads();
    EXPECT_EQ(DrawingFileReads(), 0u);
    ASSERT_TRUE(Read(dir / "part.dxf"));
    EXPECT_EQ(DrawingFileReads(), 1u);
    ASSERT_TRUE(Read(dir / "part.dwg")) << "the DXF beside the DWG name";
    EXPECT_EQ(DrawingFileReads(), 2u);

    EXPECT_FALSE(Read(dir / "none.dxf"));
    EXPECT_FALSE(Read(dir / "none.dwg"));
    ASSERT_TRUE(ReadText(*text, L"memory.dxf"));
    EXPECT_EQ(DrawingFileReads(), 2u) << "nothing was read from disk";

    ResetDrawingFileReads();
    EXPECT_EQ(DrawingFileReads(), 0u);
}

}  // namespace
}  // namespace host::dxf
