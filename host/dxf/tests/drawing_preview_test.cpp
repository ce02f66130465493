// Preview images of drawing files: DXF drawings carry none; a missing drawing is an error.
#include "host/dxf/drawing_preview.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

// A preview lookup has two good-or-bad outcomes here: success with an empty optional when the
// drawing has no image, and FileNotFound when there is no drawing. Only part.dxf is saved, yet
// asking for part.dwg must succeed too, answered by the DXF beside it. Each test has its own
// output folder, so that file cannot satisfy the lookups of the missing names.
TEST(DrawingPreview, DxfDrawingsHaveNoneAndDwgNamesUseTheDxfBeside)
{
    const auto dir = testing::OutputDir();
    ASSERT_EQ(Write(Database::CreateDefault(), dir / "part.dxf").status(), Status::Ok);
    for (const char* name : {"part.dxf", "part.dwg"}) {
        SCOPED_TRACE(name);
        auto preview = ReadDrawingPreview(dir / name);
        ASSERT_TRUE(preview) << std::string(preview.error().message.begin(),
                                            preview.error().message.end());
        EXPECT_FALSE(preview->has_value());
    }
}

TEST(DrawingPreview, MissingDrawingIsFileNotFound)
{
    const auto dir = testing::OutputDir();
    for (const char* name : {"none.dxf", "none.dwg"}) {
        SCOPED_TRACE(name);
        auto preview = ReadDrawingPreview(dir / name);
        ASSERT_FALSE(preview);
        EXPECT_EQ(preview.status(), Status::FileNotFound);
        // The text stops at the dot, so the message may name the file with either extension.
        EXPECT_NE(preview.error().message.find(L"none."), std::wstring::npos);
    }
}

}  // namespace
}  // namespace host::dxf
