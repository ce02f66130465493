// The duct commands as a user runs them in hostcad with the plug-in: the palette set "ﾀﾞｸﾄ" opened
// twice (made once), pictured, the one-shot tools asking for their part, and the plug-in unloaded
// cleanly with the palette still open.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

int Occurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class DuctCommandsJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        const fs::path handOver = Root() / "Temp" / "Kx_Edition.ekx";
        WriteBytes(handOver, "QZMEAEEEE2017.ini\r\n");
        fs::permissions(handOver, fs::perms::owner_read | fs::perms::owner_write);
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        const fs::path scriptPath = Root() / "job.scr";
        WriteBytes(scriptPath, script);
        return host::test::RunHostcad({"--root", Root().string(), "--load", KX_TARVO_MODULE_PATH,
                                       "--script", scriptPath.string()},
                                      Root() / "stderr.txt");
    }
};

TEST_F(DuctCommandsJobTest, ThePaletteOpensInItsSetAndTheToolsAskForTheirPart)
{
    const fs::path picture = Root() / "duct-palette.png";
    const host::test::HostcadRun run =
        Run("KX_VIEW_DUCT\n@esc\nKX_VIEW_DUCT\n@esc\n@picture \"ﾀﾞｸﾄ\" \"" + picture.string() +
            "\"\nKX_DUCTHOPPER_INCLINE\n@esc\nKX_MERGE_ROUTE_PARTS\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ダクトパレットを作成できません"), std::string::npos) << run.out;
    EXPECT_EQ(Occurrences(run.out, "エルボーを選択:"), 1) << run.out;
    EXPECT_EQ(Occurrences(run.out, "部品を選択:"), 1) << run.out;
    ASSERT_TRUE(fs::exists(picture)) << run.out << run.err;
    EXPECT_EQ(ReadBytes(picture).substr(1, 3), "PNG");
}

// The route engine's set-up is reached by add-ins under the palette command's name.
TEST(DuctRouteExportTest, TheRouteEngineSetUpIsExportedUnderThePaletteCommandsName)
{
    auto module = host::LoadModule(KX_TARVO_MODULE_PATH);
    ASSERT_TRUE(module.HasValue());
    EXPECT_NE(host::FindExport(module.value(), "DuctCore_PrepareRouteDrawing"), nullptr);
    EXPECT_EQ(host::UnloadModule(module.value()), host::Status::Ok);
}

}  // namespace
}  // namespace tarvo::testing
