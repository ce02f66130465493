// The pipe-parts palette as a user works it in hostcad with the plug-in: the pipe palette opened
// with SPA_ROUTE_DIALOG on, KX_PIPE_PARTS opening the palette set "配管経路部品" with the sample
// parts, a double click on the VALVE row opening the route part picker, and the palette hidden.
#include "pipe_palette_job_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class PartsPreviewJobTest : public PipePaletteJobFixture {
protected:
    void SetUp() override
    {
        PipePaletteJobFixture::SetUp();
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        fs::create_directories(Installation() / "Parts" / "経路部品");
        fs::copy(data / "Parts" / "経路部品" / "配管部材",
                 Installation() / "Parts" / "経路部品" / "配管部材", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        return RunJob("区切り記号=|\n経路部品=C:\\kx\\Parts\\経路部品", "SPA_ROUTE_DIALOG=ON",
                      script);
    }
};

TEST_F(PartsPreviewJobTest, ADoubleClickOnAPartOpensThePickerAndHidesThePalette)
{
    const std::string picture = (Root() / "parts.png").string();
    const std::string picker = (Root() / "picker.png").string();
    const host::test::HostcadRun run =
        Run("KX_VIEW_PIPE\n@esc\nKX_PIPE_PARTS\n@picture \"配管経路部品\" \"" + picture +
            "\"\n@ui \"配管経路部品\" 102 dblclick \"VALVE\"\n"
            // The route part picker of the family comes up; it is closed without a choice.
            "@picture #2500 \"" + picker + "\"\n@ui #2500 close cancel\n"
            // Hidden after the pick: the palette is out of reach.
            "@ui \"配管経路部品\" 102 dblclick \"CHECK\"\n");
    EXPECT_NE(run.exitCode, 0) << "the last action finds no palette shown";
    EXPECT_EQ(run.out.find("KX_PARTS_SELECT is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_PIPE_PARTS is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_PIPE_OTHER"), std::string::npos) << "nothing chosen";
    EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << run.out << run.err;
    EXPECT_TRUE(fs::exists(picture)) << run.out << run.err;
    EXPECT_TRUE(fs::exists(picker)) << run.out << run.err;
}

}  // namespace
}  // namespace tarvo::testing
