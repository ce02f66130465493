// The working copy's name and its writing: "_Area" goes before the file name's extension only,
// the copy is always DXF, and a second copy replaces only the first.
#include "AddIn/KxAinReport/area/working_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kxreport {
namespace {

namespace fs = std::filesystem;

// The rows hold the edge cases of the naming. Dots in folder names stay untouched, only the last
// extension goes, so plan.a.dxf becomes plan.a_Area.dxf, a name without an extension still gets
// .dxf, and a path ending in a separator has no file name and so no copy.
TEST(AreaWorkingCopyPath, BeforeTheExtensionOfTheFileNameAlwaysDxf)
{
    struct Case {
        const char* drawing;
        const char* copy;  // empty: none
    } cases[] = {
        {"/plans/plan.dwg", "/plans/plan_Area.dxf"},
        {"/plans/plan.dxf", "/plans/plan_Area.dxf"},
        {"/site.v2/floor.1/plan.dxf", "/site.v2/floor.1/plan_Area.dxf"},
        {"/plans/plan.a.dxf", "/plans/plan.a_Area.dxf"},
        {"/plans/plan", "/plans/plan_Area.dxf"},
        {"/plans/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        const auto copy = AreaWorkingCopyPath(c.drawing);
        if (*c.copy == '\0') {
            EXPECT_FALSE(copy);
            continue;
        }
        // Stops the test before the dereference below when no path came back.
        ASSERT_TRUE(copy);
        EXPECT_EQ(*copy, fs::path(c.copy));
    }
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WriteAreaWorkingCopy, ReplacesOnlyTheCopyAndLeavesNoTemporaryFile)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "working-copy" / "site.v2";
    // A folder left by an earlier run would upset the file count below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path drawing = folder / "plan.dxf";
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the copy is made.
    std::ofstream(drawing, std::ios::binary) << "first";
    std::ofstream(folder / "other.dxf", std::ios::binary) << "other";
    const fs::path copy = *AreaWorkingCopyPath(drawing);
    ASSERT_TRUE(WriteAreaWorkingCopy(drawing, copy));
    EXPECT_EQ(ReadAll(copy), "first");
    std::ofstream(drawing, std::ios::binary) << "second";
    ASSERT_TRUE(WriteAreaWorkingCopy(drawing, copy));
    EXPECT_EQ(ReadAll(copy), "second");
    EXPECT_EQ(ReadAll(folder / "other.dxf"), "other");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        files += entry.is_regular_file() ? 1 : 0;
    // The three are plan.dxf, other.dxf and plan_Area.dxf.
    EXPECT_EQ(files, 3u) << "no temporary file left";

    EXPECT_FALSE(WriteAreaWorkingCopy(folder / "missing.dxf", folder / "missing_Area.dxf"));
    EXPECT_FALSE(fs::exists(folder / "missing_Area.dxf"));
    EXPECT_FALSE(WriteAreaWorkingCopy(drawing, folder / "no-such-folder" / "plan_Area.dxf"));
    EXPECT_EQ(ReadAll(copy), "second") << "a failed copy leaves the old one";
}

}  // namespace
}  // namespace kxreport
