// The object and default menus answered from a hostcad script with "@context", as a user picks
// an entry: the command of the entry runs.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

namespace tarvo::testing {
namespace {

class ContextMenuScriptTest : public TarvoTest {};

TEST_F(ContextMenuScriptTest, ScriptedRightClicksRunTheEntriesCommands)
{
    UseSettingsFixture("debug");
    fs::copy_file(TestData() / "drawings" / "program_blocks.dxf", Root() / "in.dxf");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    // 39 is a pipe part (KK-FCU): 衛生.mni's first row and 共通.mni's rows are offered.
    WriteBytes(
        Root() / "job.scr",
        "@context 39 \"配管集計\"\n@ui #6000 2 click\n@context default \"集計表\"\n@ui #6000 2 click\n"
        "@context 39 \"サイズ変更\"\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    // The fifth line names a row its 種別 condition drops for KK-FCU.
    EXPECT_NE(run.err.find("job.scr:5: @context: no menu has the item \"サイズ変更\""),
              std::string::npos)
        << run.out << run.err;
    const std::size_t objectEntry = run.out.find("menu: 配管集計 (1)");
    ASSERT_NE(objectEntry, std::string::npos) << run.out;
    // The object menu's entry and the default menu's entry each ran KX_REPORT: its options dialog
    // was up each time for the script to cancel (an answer with no dialog waiting is an error of
    // its line).
    EXPECT_EQ(run.err.find("job.scr:2:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("job.scr:4:"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tarvo::testing
