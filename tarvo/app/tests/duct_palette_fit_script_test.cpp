// The duct palette as hostcad shows it after KX_VIEW_DUCT, a rectangular supply duct chosen in
// it: every control, those made at run time included, shows its chosen text whole below the
// palette's caption (the picture's fit check fails the script otherwise).
#include "tarvo_fixture.h"
#include "suite_job.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class DuctPaletteFitScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        // The connect shapes' drawings, which list 404 offers.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "ダクト形状",
                 Installation() / "System" / "ダクト形状", fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        ASSERT_TRUE(FindSuiteModulesInBuildTree(Installation()));
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        UseSettingsText("");
        return RunSuiteJob(Root(), script);
    }
};

TEST_F(DuctPaletteFitScriptTest, TheChosenDuctShowsWholeInThePalette)
{
    const std::string picture = (Root() / "palette.png").string();
    const host::test::HostcadRun run = Run(
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n"
        "@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
        "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n"
        "@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
        "@ui \"ﾀﾞｸﾄ\" 409 select \"400\"\n"
        "@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
        "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n"
        "@ui \"ﾀﾞｸﾄ\" 431 select \"下端\"\n"
        "@ui \"ﾀﾞｸﾄ\" 412 check 1\n"
        "@ui \"ﾀﾞｸﾄ\" 436 select \"斜線\"\n"
        "@ui \"ﾀﾞｸﾄ\" 404 select \"Shape3\"\n"
        "@picture \"ﾀﾞｸﾄ\" \"" + picture + "\" fit\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
}  // namespace tarvo::testing
