// The palette pictured by hostcad on a copy of the sample data, after the real Tarvo.arx: with the
// fifth item on and off (palette-on.png, palette-off.png, the narrow one the smaller), its lists
// filled from an attribute list file of three attributes.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The width of a PNG picture, from its header chunk.
std::uint32_t PngWidth(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in)
        return 0;
    return (std::uint32_t{header[16]} << 24) | (std::uint32_t{header[17]} << 16) |
           (std::uint32_t{header[18]} << 8) | header[19];
}

TEST(PaletteHostcad, PicturedWithAndWithoutTheFifthItem)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    fs::create_directories(root / "data" / "Temp");
    std::ofstream(root / "data" / "System" / fs::u8path("経路属性表記.csv"), std::ios::binary)
        << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n%2\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n"
           "%3\r\nS501|\xE7\xB3\xBB\xE7\xB5\xB1\r\n%5\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n";
    const fs::path settings = root / "data" / "Windows" / "QZMEAEEEE2017.ini";
    std::uint32_t widths[2] = {};
    const char* const names[] = {"on", "off"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(host::WriteProfileString(settings, L"ｵﾌﾟｼｮﾝ", L"RTATTRIBUTE",
                                             i == 0 ? L"ON" : L"OFF"));
        // The main plug-in takes the edition file at each start.
        std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        const std::string picture = std::string("palette-") + names[i] + ".png";
        std::ofstream(root / "job.scr", std::ios::binary)
            << "KX_AIN_ANNOTATION\n@picture \"\xE7\xB5\x8C\xE8\xB7\xAF\xE5\xB1\x9E\xE6\x80\xA7"
               "\xE8\xA1\xA8\xE8\xA8\x98\" "
            << picture << "\n";
        const fs::path was = fs::current_path();
        fs::current_path(root);
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", (root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
             KX_ANNOTATION_MODULE_PATH, "--script", (root / "job.scr").string()},
            root / "stderr.txt");
        fs::current_path(was);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
        widths[i] = PngWidth(root / picture);
        EXPECT_GT(widths[i], 0u) << run.out;
    }
    EXPECT_LT(widths[1], widths[0]) << "narrowed without the fifth item";
}

}  // namespace
