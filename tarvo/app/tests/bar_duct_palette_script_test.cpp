// The main dialog bar and the duct palette as a user runs them in hostcad with the suite's
// plug-ins (examples/suite.lst) in a design-manager installation: KX_DRAW_MNGINIT makes the duct
// palette hidden, and a height typed into the bar's duct page is the height the palette draws
// its next duct at. The saved drawing passes an independent reader's audit.
#include "tarvo_fixture.h"
#include "suite_job.h"

#include <cstdlib>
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

class BarDuctPaletteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        // The design manager's table makes its commands available at load.
        WriteBytes(SystemDir() / "DrawManager.csv", "");
        fs::create_directories(Root() / "out");
        ASSERT_TRUE(FindSuiteModulesInBuildTree(Installation()));
    }
    host::test::HostcadRun Run(const std::string& options, const std::string& script)
    {
        UseSettingsText("", options);
        return RunSuiteJob(Root(), script, {"--save-as", (Root() / "out" / "after.dxf").string()});
    }
};

TEST_F(BarDuctPaletteScriptTest, DrawManagerInitMakesTheDuctPaletteHidden)
{
    const std::string picture = "@picture \"ﾀﾞｸﾄ\" \"" + (Root() / "palette.png").string() + "\"\n";
    struct Case {
        const char* what;
        std::string options;
        std::string script;
        bool shown;
    };
    // The bar's linked-section button off the route pages opens the duct palette only when it is
    // missing.
    const std::string sectionButton =
        "KX_DRAW_MANAGER\n@ui #11002 13003 click\n@menu \"電路\"\n@ui #11002 12016 click\n";
    const Case cases[] = {
        {"made hidden", "", "KX_DRAW_MNGINIT\n" + picture, false},
        {"the bar finds it made", "", "KX_DRAW_MNGINIT\n" + sectionButton + picture, false},
        // The pipe palette the button opens after it hides the other route palettes.
        {"without the init the bar opens it, the pipe palette hides it", "",
         sectionButton + picture, false},
        {"a second init leaves it", "", "KX_DRAW_MNGINIT\nKX_DRAW_MNGINIT\n" + picture, false},
        {"its own palette shows again", "SPA_ROUTE_DIALOG=ON",
         "KX_DRAW_MNGINIT\nKX_VIEW_DUCT\n@esc\n" + picture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Root() / "palette.png");
        const host::test::HostcadRun run = Run(c.options, c.script);
        EXPECT_EQ(run.out.find("ダクトパレットを作成できません"), std::string::npos) << run.out;
        if (c.shown) {
            EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
            EXPECT_TRUE(fs::exists(Root() / "palette.png"));
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
            EXPECT_NE((run.out + run.err).find("no shown window"), std::string::npos)
                << run.out << run.err;
        }
    }
}

TEST_F(BarDuctPaletteScriptTest, AHeightTypedIntoTheBarIsTheHeightOfTheNextDuct)
{
    // The bar of the design manager, its route-kind menu's duct page (which opens the palette and
    // starts a route, answered with Esc), a height typed into the bar, then the bar's route
    // button draws a straight duct.
    const host::test::HostcadRun run = Run("",
                                           "KX_DRAW_MANAGER\n"
                                           "@ui #11002 13003 click\n"
                                           "@menu \"ﾀﾞｸﾄ\"\n"
                                           "@esc\n"
                                           "@ui #11002 12102 set \"2750\"\n"
                                           "@ui #11002 12013 click\n"
                                           "0,0\n"
                                           "@move 3000,0\n"
                                           "6000,0\n"
                                           "\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string saved = ReadBytes(Root() / "out" / "after.dxf");
    // One straight piece, at the typed height.
    EXPECT_EQ(Occurrences(saved, "S401|"), 1) << run.out;
    EXPECT_EQ(Occurrences(saved, "S401|2750|"), 1) << run.out;
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
