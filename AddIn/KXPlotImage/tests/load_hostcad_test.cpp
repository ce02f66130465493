// KXPlotImage.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: no refusal,
// the refusal without the main plug-in, and the legend check's refusal of an unsaved drawing.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PlotImageLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "load" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(),
                    {"--load", KX_PLOTIMAGE_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(PlotImageLoadTest, LoadsAfterTheMainPlugInAndRefusesAnUnsavedDrawingsLegendCheck)
{
    const auto run = Run("KX_FILEIDA0\nKX_FILEIDA1\nKX_BGPLOT\nKX_WIREHANREI\nKX_PLOTIMAGE\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("図面を保存してから実行して下さい。"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("The plot to image for the user: KX_PLOTIMAGE is not available yet"),
              std::string::npos)
        << run.out;
}

TEST_F(PlotImageLoadTest, WithoutTheMainPlugInTheLoadIsRefused)
{
    const auto run = Run("", false);
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("KXPlotImage.arx: refused to load"), std::string::npos)
        << run.out << run.err;
}

}  // namespace
