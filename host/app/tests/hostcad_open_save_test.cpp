// Drawings written by others, opened, edited and saved by hostcad as users run it: what an
// independent reader (ezdxf) sees in the saved file matches what it saw in the opened one, entity
// by entity.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host::open_save {
namespace {

namespace fs = std::filesystem;

fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_open_save" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Fixture(const char* name)
{
    return (fs::path(KX_TEST_DATA_DIR) / name).string();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The comparison's problems, one a line; empty when the saved drawing matches.
std::string SavedDrawingProblems(const std::string& opened, const fs::path& saved,
                                 const std::string& offset, const fs::path& dir)
{
    const fs::path report = dir / "comparison.txt";
    const int status = test::RunReaderScript(
        fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "compare_saved_entities.py",
        {opened, saved.string(), offset}, report);
    return status == 0 ? std::string() : ReadText(report) + "(exit " + std::to_string(status) + ")";
}

TEST(HostcadOpenSave, MoveAllCarriesATwoLineAngularDimensionWithWhatItMeasures)
{
    const fs::path dir = OutputDir("two_line_angular");
    const fs::path script = dir / "move.scr";
    std::ofstream(script, std::ios::binary) << "MOVE ALL\n\n0,0 100,50\n";
    const std::string opened = Fixture("two_line_angular.dxf");
    const fs::path saved = dir / "two_line_angular.dxf";
    const test::HostcadRun run = test::RunHostcad(
        {"--open", opened, "--script", script.string(), "--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("could not be changed"), std::string::npos) << run.out;
    EXPECT_EQ(SavedDrawingProblems(opened, saved, "100,50,0", dir), "");
}

// The layout name of paper-space entities and the pictures entities carry for readers without
// their kind come back from an open and a save.
TEST(HostcadOpenSave, KeepsLayoutNamesAndProxyGraphics)
{
    const fs::path dir = OutputDir("layout_and_picture");
    const std::string opened = Fixture("paper_space_and_picture.dxf");
    const fs::path saved = dir / "paper_space_and_picture.dxf";
    const test::HostcadRun run =
        test::RunHostcad({"--quiet", "--open", opened, "--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(SavedDrawingProblems(opened, saved, "0,0,0", dir), "");
}

}  // namespace
}  // namespace host::open_save
