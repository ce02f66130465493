// The drawing-scale change as a user starts it: hostcad with the plug-in and the wire-count add-in
// opens a 1:100 plan of data/scale (its pieces of equipment unconnected, or the plan with its
// pipes), a script makes "KX 1:50" the current annotation scale, and the saved drawing is
// described and audited by an independent reader (describe_scale_plan.py, ezdxf).
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace tarvo::testing {
namespace {

class ScaleChangeScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n");
        fs::copy(TestData() / "scale" / "Parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The program's annotation scale "KX 1:100" is 1:96 in this installation.
        WriteBytes(SystemDir() / "KxConfig.ini",
                   ReadBytes(SystemDir() / "KxConfig.ini") + "\n" +
                       ReadBytes(TestData() / "scale" / "KxConfig.ini"));
    }

    host::test::HostcadRun Run(const std::string& script, const char* plan = "scale_units.dxf")
    {
        fs::copy_file(TestData() / "scale" / plan, Root() / "in.dxf",
                      fs::copy_options::overwrite_existing);
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        fs::create_directories(Root() / "out");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_WIREMARK_MODULE_PATH, "--script",
             (Root() / "job.scr").string(), "--save-as", (Root() / "out" / "after.dxf").string(),
             "--render", (Root() / "out" / "after.png").string()},
            Root() / "stderr.txt");
    }

    std::set<std::string> Describe(const fs::path& drawing)
    {
        const fs::path text = Root() / "facts.txt";
        const std::string command =
            "/usr/bin/python3 " +
            host::test::ShellQuoted((TestData() / "scale" / "describe_scale_plan.py").string()) +
            " " + host::test::ShellQuoted(drawing.string()) + " > " +
            host::test::ShellQuoted(text.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::set<std::string> facts;
        std::istringstream lines(ReadBytes(text));
        for (std::string line; std::getline(lines, line);)
            facts.insert(line);
        return facts;
    }
};

TEST_F(ScaleChangeScriptTest, CurrentAnnotationScaleChangesTheDrawingScale)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXWT_CHANGESCALE2"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    const std::string expected[] = {
        "frame 50",
        // seven SSCL entries at 1:50: 80 x 0.01 x 50; its snap point (540,0) stays on the wall
        "part KK-FCU-1 scale 40 40 40 at 300 0",
        "symbol KK-FCU-1 circles 1 texts A-1",  // the 1:50 symbol, the drawing's text kept
        // two SSCL entries: 1 x 0.01 x 50, in place
        "part KK-FCU-2 scale 0.5 0.5 0.5 at 3000 0",
        "symbol KK-FCU-2 circles 1 texts A-1",
        // no KX_LINK, one connection point: 1.25 x 50 / 100, the sign kept
        "part MK scale 0.625 -0.625 0.625 at 0 -1500",
        "annoscale KX 1:100 1 96",  // from KxConfig.ini
        "annoscale KX 1:50 1 50",
        "current KX 1:50",
        "audit ok",
    };
    for (const std::string& fact : expected)
        EXPECT_TRUE(facts.count(fact)) << fact;
}

// The pipes at the units are handed to the route move, which does not rebuild pipe pieces
// between new ends yet: where they end up is not checked here.
TEST_F(ScaleChangeScriptTest, PipeGroupsAreRedrawnAndTheUnitsKeepTheirNewScale)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n", "scale_plan.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXWT_CHANGESCALE2"), std::string::npos) << run.out;
    // The first connection of the wall unit goes to the route move: its drag takes the unit's
    // new place without a pick being asked for.
    EXPECT_NE(run.out.find("経路編集[連動移動(WM)]:300.000000,0.000000"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    const std::string expected[] = {
        // the pipe runs of their own, redrawn single-line: one line each instead of two
        "lines RT-003 1",
        "lines RT-004 1",
        "lines RT-005 1",
        // a double-line route mark stays double-line
        "lines RTM-003 2",
        // the units end visible at their new scale, also where the route move took one along
        "part KK-FCU-1 scale 40 40 40 at 300 0",
        "part KK-FCU-2 scale 0.5 0.5 0.5 at 3000 0",
        "audit ok",
    };
    for (const std::string& fact : expected)
        EXPECT_TRUE(facts.count(fact)) << fact;
}

// A duct piece at the wall unit: the unit is rescaled and moved back onto its wall point, and the
// route move takes the unit from there to its new place with the piece following it.
TEST_F(ScaleChangeScriptTest, ADuctPieceAtARescaledUnitIsRejoinedByTheRouteMove)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n", "scale_duct_unit.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    int rejoins = 0;
    for (std::size_t at = run.out.find("経路編集"); at != std::string::npos;
         at = run.out.find("経路編集", at + 1))
        ++rejoins;
    EXPECT_EQ(rejoins, 1) << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    for (const char* fact : {"part KK-FCU-1 scale 40 40 40 at 300 0", "audit ok"})
        EXPECT_TRUE(facts.count(fact)) << fact;
}

}  // namespace
}  // namespace tarvo::testing
