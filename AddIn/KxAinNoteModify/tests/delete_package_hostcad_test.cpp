// Deletion and the package change run by hostcad after the real Tarvo.arx on the example's
// drawing: "A,B,C" added, B deleted with its twin (SN01 "A,C"), then every text made 300 high;
// the saved drawing audits clean in an independent reader and the drawing is pictured.
#include "AddIn/KxAinNoteModify/tests/hostcad_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(DeletePackageHostcad, ADeletionAndAPackageChangeSaveACleanDrawing)
{
    const fs::path root = kxnotemodify_test::SampleRoot();
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "side_notes.dxf",
                  root / "in.dxf");
    // B sits one pitch (250) above A at (21700,20300); its text runs right from there.
    const host::test::HostcadRun run =
        kxnotemodify_test::RunJob(root, "KX_AIN_NOTEMODIFY\n"
                                        "@ui #222 204 click\n"
                                        "@ui #222 205 set \"A,B,C\"\n"
                                        "@ui #222 200 click\n"
                                        "@pick 21500,20000\n"
                                        "21700,20300\n"
                                        "\n\n"
                                        "@ui #222 201 click\n"
                                        "@pick 21750,20620\n"
                                        "\n"
                                        "@ui #222 203 click\n"
                                        "@ui #222 214 check 0\n"
                                        "@ui #222 211 set \"3\"\n"
                                        "@ui #222 200 click\n"
                                        "@pick 21500,20000\n"
                                        "\n"
                                        "ZOOM W 17500,18000 24500,22000\n",
                                  {"--render", (root / "drawing.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string saved = kxnotemodify_test::ReadAll(root / "out.dxf");
    EXPECT_NE(saved.find("SN01|A,C|"), std::string::npos) << run.out;
    EXPECT_EQ(saved.find("\n  1\nB\n"), std::string::npos) << "B and its twin are gone";
    EXPECT_NE(saved.find("\n  1\nC\n"), std::string::npos);
    EXPECT_NE(saved.find("\n 40\n300.0"), std::string::npos) << "the package change's height";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(root / "out.dxf").string()}, root / "audit.txt"),
              0)
        << kxnotemodify_test::ReadAll(root / "audit.txt");
    EXPECT_TRUE(fs::exists(root / "drawing.png"));
}

}  // namespace
