// The pipe palette as a user opens it in hostcad with the plug-in: KX_VIEW_PIPE makes the palette
// set "配管" and starts a route, which the user leaves with Esc; with SPA_ROUTE_DIALOG on the next
// opening shows the set, and the user chooses the pipe in it. The palette is pictured for each
// route kind and for the options that change its face.
#include "pipe_palette_job_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class PipePaletteJobTest : public PipePaletteJobFixture {
protected:
    host::test::HostcadRun Run(const std::string& options, const std::string& script)
    {
        return RunJob("区切り記号=|", options, script);
    }
    std::string Picture(const std::string& name) const { return (Root() / name).string(); }
    bool IsPng(const std::string& path) const
    {
        return fs::exists(path) && ReadBytes(path).substr(1, 3) == "PNG";
    }
};

TEST_F(PipePaletteJobTest, ThePaletteOpensStartsARouteAndTakesTheUsersChoice)
{
    const std::string picture = Picture("配管.png");
    const host::test::HostcadRun run =
        Run("SPA_ROUTE_DIALOG=ON",
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
            "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
            "@ui \"配管\" 358 set \"2500\"\n"
            "@picture \"配管\" \"" +
                picture + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("パレットを作成できません"), std::string::npos) << run.out;
    // Each opening pressed the draw button: two routes started, each left with Esc.
    std::size_t prompts = 0;
    for (std::size_t at = run.out.find("配管経路配置"); at != std::string::npos;
         at = run.out.find("配管経路配置", at + 1))
        ++prompts;
    EXPECT_GE(prompts, 2u) << run.out;
    EXPECT_TRUE(IsPng(picture)) << run.out << run.err;
}

TEST_F(PipePaletteJobTest, PicturesOfTheKindsAndOptions)
{
    const struct {
        const char* name;
        const char* options;
        const char* command;
    } cases[] = {
        {"電線管", "", "KX_VIEW_WPIPE"},
        {"TCB", "\nTCB=ON", "KX_VIEW_PIPE"},
        {"LINE_NUMBER", "\nLINE_NUMBER=ON", "KX_VIEW_PIPE"},
        {"ARBITRARYCORNERSECTION", "\nARBITRARYCORNERSECTION=ON", "KX_VIEW_PIPE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = Picture(std::string(c.name) + ".png");
        const host::test::HostcadRun run =
            Run(std::string("SPA_ROUTE_DIALOG=ON") + c.options,
                std::string(c.command) + "\n@esc\n" + c.command + "\n@esc\n" +
                    "@ui \"配管\" 237 click\n@picture \"配管\" \"" + picture + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(IsPng(picture)) << run.out << run.err;
    }
}

}  // namespace
}  // namespace tarvo::testing
