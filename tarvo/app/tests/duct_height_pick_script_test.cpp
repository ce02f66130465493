// The duct palette's height pick as a user runs it in hostcad with the suite's plug-ins: with the
// palette at another height, KX_DUCT_HEIGHT and a pick on a duct drawn at 3200 set the palette's
// height to 3200, so the next duct is drawn there.
#include "suite_job.h"
#include "suite_route_job_fixture.h"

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

using DuctHeightPickScriptTest = SuiteRouteJobTest;

// The palette's straight duct from a to b at its present height.
std::string DrawDuct(const std::string& a, const std::string& b)
{
    return "@ui \"ﾀﾞｸﾄ\" 413 click\n" + a + "\n@move " + b + "\n" + b + "\n\n";
}

TEST_F(DuctHeightPickScriptTest, APickedDuctGivesThePaletteItsHeight)
{
    // A duct at 3200, one at 2000 (the palette's height when the pick comes), the pick on the
    // first duct, then a third duct at the palette's height.
    const std::string picture = (Root() / "palette.png").string();
    const host::test::HostcadRun run = RunSuiteJob(
        Root(),
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 406 set \"3200\"\n" +
            DrawDuct("0,0", "3000,0") + "@ui \"ﾀﾞｸﾄ\" 406 set \"2000\"\n" +
            DrawDuct("0,-3000", "3000,-3000") +
            "KX_DUCT_HEIGHT\n"
            "1500,200\n"
            "@picture \"ﾀﾞｸﾄ\" \"" + picture + "\"\n" +
            DrawDuct("0,3000", "3000,3000"),
        {"--save-as", (Root() / "out" / "after.dxf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(picture));
    const std::string saved = ReadBytes(Root() / "out" / "after.dxf");
    // The third duct lies at the picked 3200; without the pick it would lie at 2000.
    EXPECT_EQ(Occurrences(saved, "S401|3200|"), 2) << run.out;
    EXPECT_EQ(Occurrences(saved, "S401|2000|"), 1) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
