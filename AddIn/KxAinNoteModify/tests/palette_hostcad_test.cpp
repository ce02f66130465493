// The palette pictured by hostcad on a copy of the sample data, after the real Tarvo.arx, in both
// layouts: A (NOTE_MODIFY_ADJUSTANGLE "ON": tall, with the target-position group) and B (wide).
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The width and height of a PNG picture, from its header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in)
        return {0, 0};
    const auto word = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(NotePaletteHostcad, BothLayoutsArePictured)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    fs::create_directories(root / "data" / "Temp");
    const fs::path settings = root / "data" / "Windows" / "QZMEAEEEE2017.ini";
    struct Layout {
        const wchar_t* option;
        const char* dialog;
        const char* picture;
        bool tall;
    };
    const Layout layouts[] = {{L"ON", "#200", "layout-a.png", true},
                              {L"", "#222", "layout-b.png", false}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.picture);
        ASSERT_TRUE(host::WriteProfileString(settings, L"ｵﾌﾟｼｮﾝ", L"NOTE_MODIFY_ADJUSTANGLE",
                                             layout.option));
        // The main plug-in takes the edition file at each start.
        std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(root / "job.scr", std::ios::binary)
            << "KX_AIN_NOTEMODIFY\n@picture " << layout.dialog << " " << layout.picture << "\n";
        const fs::path was = fs::current_path();
        fs::current_path(root);
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", (root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
             KX_NOTE_MODIFY_MODULE_PATH, "--script", (root / "job.scr").string()},
            root / "stderr.txt");
        fs::current_path(was);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const auto [width, height] = PngSize(root / layout.picture);
        ASSERT_GT(width, 0u) << run.out;
        EXPECT_EQ(height > width, layout.tall);
    }
}

}  // namespace
