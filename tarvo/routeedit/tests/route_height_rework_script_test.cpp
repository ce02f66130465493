// KX_REJOB2 and KX_REJOB4 as the user meets them in hostcad with the plug-in loaded: each asks
// for the route piece to rework instead of saying it is not available, and Esc ends it.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class RouteHeightReworkScriptTest : public TarvoTest {};

TEST_F(RouteHeightReworkScriptTest, TheHeightCommandsAskForTheRoutePiece)
{
    UseSettingsText("");
    const fs::path template_ = fs::path(KX_SOURCE_ROOT) / "data" / "Template" / "kx.dxf";
    WriteBytes(Root() / "job.scr", "KX_REJOB2\n@key ESC\nKX_REJOB4\n@key ESC\n");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const host::test::HostcadRun result = host::test::RunHostcad(
        {"--root", Root().string(), "--new", template_.string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string prompt = "経路を選択 または [確認情報削除(D)]:";
    const std::size_t first = result.out.find(prompt);
    ASSERT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(result.out.find(prompt, first + prompt.size()), std::string::npos)
        << "both commands ask: " << result.out;
    EXPECT_EQ(result.out.find("is not available yet"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Unknown command"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace tarvo::testing
