// The IFC add-in's progress window in hostcad: shown modal by a probe module of the add-in's code,
// it disables the main window, its picture is taken by the script, and closing it enables the
// main window again.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(IfcProgressInHostcad, TheModalWindowIsPicturedAndGivesTheMainWindowBack)
{
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad-progress";
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path picture = root / "progress-window.png";
    std::ofstream(root / "job.scr") << "KXIFC_PROBE_PROGRESS\n@picture #230 \"" + picture.string() +
                                           "\"\nKXIFC_PROBE_PROGRESS_END\n";
    const auto run = host::test::RunHostcad({"--root", (root / "data").string(), "--load",
                                             KX_IFC_PROGRESS_PROBE_PATH, "--script",
                                             (root / "job.scr").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    const std::size_t shown = run.out.find("main window enabled: 0");
    ASSERT_NE(shown, std::string::npos) << "disabled while the window is modal:\n" << run.out;
    EXPECT_NE(run.out.find("main window enabled: 1", shown), std::string::npos)
        << "enabled again once it is closed:\n" << run.out;
    ASSERT_TRUE(fs::is_regular_file(picture)) << run.out;
    EXPECT_GT(fs::file_size(picture), 0u);
}

}  // namespace
