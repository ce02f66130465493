// A double click with Alt on a side note, run by hostcad after the real Tarvo.arx with the main
// plug-in's option ALT_NOTE_MODIFTY on: its double-click editing hands the note to this add-in's
// export, the palette opens in 個別 and the change drags the note at once, without a pick; the
// note takes the palette's text at the clicked point and the repetition then asks for a pick.
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DoubleClickHostcad, AnAltDoubleClickOnASideNoteChangesItWithoutAPick)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    fs::create_directories(root / "data" / "Temp");
    std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
        << "QZMEAEEEE2017.ini\r\n";
    ASSERT_TRUE(host::WriteProfileString(root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                         L"ｵﾌﾟｼｮﾝ", L"ALT_NOTE_MODIFTY", L"ON"));
    // The double-click drawing holds a side note in a block at (330,300).
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "tarvo" / "app" / "tests" / "data" / "double_click" /
                      "double_click.dxf",
                  root / "in.dxf");
    std::ofstream(root / "job.scr", std::ios::binary) << "KX_MAIN_AWAKU\n"
                                                         "@dblclick 325,298 alt\n"
                                                         "@ui #222 205 set \"D\"\n"
                                                         "330,310\n"
                                                         "@picture #222 palette.png\n";
    const fs::path was = fs::current_path();
    fs::current_path(root);
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", (root / "data").string(), "--open", (root / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--load", KX_NOTE_MODIFY_MODULE_PATH, "--script",
         (root / "job.scr").string(), "--save-as", (root / "out.dxf").string()},
        root / "stderr.txt");
    fs::current_path(was);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t drag = run.out.find("傍記編集:330,310");
    ASSERT_NE(drag, std::string::npos) << run.out;
    const std::size_t pick = run.out.find("傍記文字を選択");
    EXPECT_GT(pick, drag) << "no pick before the drag, one after it\n" << run.out;
    EXPECT_NE(pick, std::string::npos) << run.out;
    // The note's text string in the saved block: group code 1, value D.
    EXPECT_NE(ReadAll(root / "out.dxf").find("\n  1\nD\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(root / "palette.png"));
}

}  // namespace
