// The duct option dialog as a user reaches it in hostcad with the plug-in: the main dialog bar's
// "OP" button on the duct page opens it over the open duct palette, and its "45°振り" sends the
// swing command once the dialog has closed.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class DuctOptionJobTest : public TarvoTest {
protected:
    // The sample installation of data/, whose settings name their folders relative to the folder
    // that holds it: the job runs from there.
    void SetUp() override
    {
        TarvoTest::SetUp();
        m_data = Root() / "data";
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_data, fs::copy_options::recursive);
        const fs::path handOver = m_data / "Temp" / "Kx_Edition.ekx";
        fs::create_directories(handOver.parent_path());
        WriteBytes(handOver, "QZMEAEEEE2017.ini\r\n");
        fs::permissions(handOver, fs::perms::owner_read | fs::perms::owner_write);
        m_folder = fs::current_path();
        fs::current_path(Root());
    }
    void TearDown() override
    {
        fs::current_path(m_folder);
        TarvoTest::TearDown();
    }

    fs::path m_data;
    fs::path m_folder;
};

TEST_F(DuctOptionJobTest, TheBarsOptionButtonOpensTheDialogOverTheDuctPalette)
{
    const std::string toDuctPage =
        "@new \"Template/kx.dxf\"\nKX_DRAW_MANAGER\nKX_VIEW_DUCT\n@esc\n@ui #11002 13003 "
        "click\n@menu \"ﾀﾞｸﾄ\"\n@esc\n";
    // The bar's button press reaches the bar through the message loop; the dialog then takes
    // the script's next window actions.
    const std::string script = toDuctPage +
                               "@ui #11002 12140 click\n@wait 0\n"
                               "@ui \"ｵﾌﾟｼｮﾝ\" 11141 check 1\n@ui \"ｵﾌﾟｼｮﾝ\" 1 click\n"
                               "@ui #11002 12140 click\n@wait 0\n"
                               "@ui \"ｵﾌﾟｼｮﾝ\" 11145 click\n@wait 0\n";
    WriteBytes(Root() / "job.scr", script);
    const host::test::HostcadRun run =
        host::test::RunHostcad({"--root", m_data.string(), "--load", KX_TARVO_MODULE_PATH,
                                "--script", (Root() / "job.scr").string()},
                               Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("no prompt waits for a window action"), std::string::npos) << run.err;
    // The 45-degree height change the last button sends asks for its route piece.
    EXPECT_NE(run.out.find("経路を選択 または [確認情報削除(D)]:"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
