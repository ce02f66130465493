// KX_ANNO_ANMODIFY as a user runs it in hostcad with the plug-in: the dialog comes up with the
// multiple-selection layout and its picture is taken.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class AnnoModifyScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "ANNOEDIT_MULTI_SELECT=ON");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "annotate_run.dxf",
                      Root() / "in.dxf");
        fs::create_directories(Root() / "out");
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", "@wait 100\n" + script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
    }
};

TEST_F(AnnoModifyScriptTest, TheCommandShowsTheDialog)
{
    const fs::path shown = Root() / "out" / "modify-dialog.png";
    const host::test::HostcadRun run =
        Run("KX_ANNO_ANMODIFY\n@picture #8000 \"" + shown.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("KX_ANNO_ANMODIFY is not available yet"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(shown)) << run.out;
    EXPECT_GT(fs::file_size(shown), 0u);
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
