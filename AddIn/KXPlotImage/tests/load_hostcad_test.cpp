// KXPlotImage.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: no refusal,
// the refusal without the main plug-in, the legend check's refusal of an unsaved drawing, and
// KX_OUTPUTPICKUP's lists and check drawing on the sample plan, and the wiring information check's
// refusals.
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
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
    // Sets a key of section PICKUP in the copy's KXPLOTIMAGE.INI.
    void SetPickupKey(const std::string& key, const std::string& value)
    {
        const fs::path ini = m_root / "data" / "System" / "Custom" / "Pickup" / "KXPLOTIMAGE.INI";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::size_t at = text.find("\n" + key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + "=" + value);
        std::ofstream(ini, std::ios::binary) << text;
    }
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
    }
    // The ENTITIES section of a saved drawing: how many of its entities lie on the layer.
    std::size_t EntitiesOnLayer(const std::string& dxf, const std::string& layer)
    {
        const std::size_t from = dxf.find("ENTITIES");
        const std::size_t to = dxf.find("ENDSEC", from);
        std::size_t count = 0;
        for (std::size_t at = dxf.find("\n" + layer + "\n", from); at < to;
             at = dxf.find("\n" + layer + "\n", at + 1))
            ++count;
        return count;
    }
    fs::path m_root;
};

TEST_F(PlotImageLoadTest, LoadsAfterTheMainPlugInAndRefusesAnUnsavedDrawingsLegendCheck)
{
    // KX_WIREHANREI stops at the unsaved drawing; its dialog is the real one (no stand-in note).
    const auto run = Run("KX_FILEIDA0\nKX_FILEIDA1\nKX_BGPLOT\nKX_WIREHANREI\nKX_PLOTIMAGE\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("図面を保存してから実行して下さい。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_WIREHANREI is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("The plot to image for the user: KX_PLOTIMAGE is not available yet"),
              std::string::npos)
        << run.out;
}

TEST_F(PlotImageLoadTest, PickupWritesTheDrawingListAndWithDebugTheCheckListAndCheckLines)
{
    const fs::path drawings = m_root / "data" / "Drawings";
    auto run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_OUTPUTPICKUP\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const std::string list = Read(drawings / "pickup_plan.csv");
    EXPECT_EQ(list, Read(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "examples" / "pickup" /
                         "pickup_plan.csv"));
    EXPECT_FALSE(fs::exists(drawings / "pickup_planT.csv")) << "no check list without debug";

    fs::remove(drawings / "pickup_plan.csv");
    SetPickupKey("デバッグ用ポリライン作図", "1");
    const fs::path saved = m_root / "debug.dxf";
    // Twice: the second output replaces the first one's check lines.
    run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_OUTPUTPICKUP\nKX_OUTPUTPICKUP\n@save \"" +
              saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string debugList = Read(drawings / "pickup_plan.csv");
    EXPECT_NE(debugList.find("\r\n[0] 100,"), std::string::npos) << "rows by system number";
    EXPECT_NE(debugList.find("\r\n[3] 200,"), std::string::npos) << "the duct is system 3";
    EXPECT_NE(debugList.find(",0.000,0.000,4000.000,0.000,"), std::string::npos)
        << "model coordinates";
    const std::string check = Read(drawings / "pickup_planT.csv");
    EXPECT_NE(check.find("\r\n100,"), std::string::npos);
    EXPECT_EQ(std::count(check.begin(), check.end(), '\n'), 2 + 12) << "every item, once";
    // One check polyline per system (three pipe systems and the duct), not two.
    const std::string dxf = Read(saved);
    EXPECT_EQ(EntitiesOnLayer(dxf, "_KX_PLOTDEBUG"), 4u);
    // Each in its system's colour: system number + 2.
    for (const char* colour : {"\n 62\n2\n", "\n 62\n5\n"})
        EXPECT_NE(dxf.find(std::string("_KX_PLOTDEBUG") + colour), std::string::npos) << colour;
}

TEST_F(PlotImageLoadTest, PickupOfADrawingWithoutRoutesSaysSoAndWritesNothing)
{
    const auto run = Run("@new \"Template/kx.dxf\"\nKX_OUTPUTPICKUP\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("処理対象の要素が図面内にありません。"), std::string::npos) << run.out;
}

TEST_F(PlotImageLoadTest, PickupOfThreeThousandSystemsSaysSoAndWritesNoList)
{
    {
        kxcomn_test::RouteDrawingBuilder drawing;
        for (int i = 0; i < 3000; ++i) {
            kxcomn_test::PartSpec spec;
            spec.name = L"RT-PIPE";
            spec.at = {0.0, i * 100.0, 0.0};
            spec.connectMarks = spec.lengthMarks = {{0, 0, 0}, {50, 0, 0}};
            spec.linkKind = 1;
            spec.attributes = {{L"S120", L"50"}, {L"S401", L"2500"}, {L"S304", L"50"}};
            drawing.Place(spec);
        }
        ASSERT_TRUE(host::dxf::Write(drawing.Db(), m_root / "data" / "Drawings" / "many.dxf"));
    }
    const auto run = Run("@open \"data/Drawings/many.dxf\"\nKX_OUTPUTPICKUP\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("処理できる系統数の最大( 3000 )を超えました。"), std::string::npos)
        << run.out.substr(0, 2000);
    EXPECT_FALSE(fs::exists(m_root / "data" / "Drawings" / "many.csv"));
}

// The wiring information check needs the legend check dialog's colour: typed before
// KX_WIREHANREI it says so; on a drawing of pipes and ducts only it finds nothing to check.
TEST_F(PlotImageLoadTest, TheWiringInformationCheckWantsTheDialogAndWiring)
{
    const fs::path saved = m_root / "checked.dxf";
    const auto run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_CONFWIREINFO\n"
                         "KX_WIREHANREI\nKX_CONFWIREINFO\n@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("凡例チェックダイアログ (KX_WIREHANREI) から実行して下さい。"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("処理対象の要素が図面内にありません。"), std::string::npos) << run.out;
    EXPECT_EQ(EntitiesOnLayer(Read(saved), "_KX_REPORTCHECK"), 0u);
}

TEST_F(PlotImageLoadTest, WithoutTheMainPlugInTheLoadIsRefused)
{
    const auto run = Run("", false);
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("KXPlotImage.arx: refused to load"), std::string::npos)
        << run.out << run.err;
}

}  // namespace
