// The steel-member palette as a user opens it: hostcad with Tarvo.arx on a copy of the sample
// data, the add-ins loaded from the suite's add-in list. KX_ACA_PLOTMEMBER is one of the main
// plug-in's palette-closing commands: the panel-number dialog open before it is hidden, and the
// palette itself opens with the sample's first L-angle size.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class PaletteHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        // The main plug-in takes the hand-over file at each start.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
            KX_OKIKINO_MODULE_PATH, "--load", KX_AECMEMBER_MODULE_PATH, "--open",
            (m_root / "data" / "Drawings" / "floor-1F.dxf").string(), "--script",
            (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(PaletteHostcad, OpeningThePaletteHidesThePanelNumberDialog)
{
    // The dialog answers a window action before the palette opens, and no more after it.
    const auto before = Run("KX_OKIKINO\n@ui \"盤番号設定\" 201 select 0\n");
    EXPECT_EQ(before.exitCode, 0) << before.out << before.err;
    const auto after =
        Run("KX_OKIKINO\nKX_ACA_PLOTMEMBER\n@picture \"鋼材作図\" palette.png\n"
            "@ui \"盤番号設定\" 201 select 0\n");
    EXPECT_NE(after.exitCode, 0);
    EXPECT_NE((after.out + after.err).find("no prompt waits for a window action"),
              std::string::npos)
        << after.out << after.err;
    EXPECT_TRUE(fs::is_regular_file(m_root / "palette.png"));
}

}  // namespace
