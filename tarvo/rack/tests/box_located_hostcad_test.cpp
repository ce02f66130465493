// Box routes that start or end on existing pits and pipes, drawn in hostcad with Tarvo.arx on a
// copy of the sample installation and read back by an independent reader.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The palette set to 雨水桝 in VU 100 at -300 (pipe bottoms), level pipes, single line; then a
// first route of two pits at (0,0) and (5000,0) and the draw button again for the next route.
const std::string kFirstRoute =
    "KX_VIEW_BOX\n@esc\n@ui \"桝\" 353 select \"雨水\"\n@ui \"桝\" 354 select \"雨水桝\"\n"
    "@ui \"桝\" 359 select \"VU\"\n@ui \"桝\" 357 select \"100\"\n"
    "@ui \"桝\" 390 select \"BOP\"\n@ui \"桝\" 355 select \"0\"\n"
    "@ui \"桝\" 358 select \"-300\"\n@ui \"桝\" 352 check 0\n@ui \"桝\" 362 click\n"
    "@move 0,0\n0,0\n@move 5000,0\n5000,0\n\n@ui \"桝\" 362 click\n";

// Draws a first route and then a second one that touches it, and compares the saved drawing with
// the facts a separate script reads from it. SetUp copies the sample data once per test, Run plays
// one job on that copy, and Facts describes the drawing the job saved. The runs of a test share
// the copy and the one output file, so Facts must follow the Run it belongs to.
class BoxLocatedHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The recursive copy makes the data folder itself but not the folders above it.
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Out());
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out() const { return Root() / "out"; }
    fs::path Saved() const { return Out() / "saved.dxf"; }

    // Starts a new drawing from the template, loads the module, plays the script and saves to
    // Saved(). A failed job is only reported in the returned run, so the caller has to check
    // exitCode before reading the drawing.
    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        // Without this, a job that saved nothing would leave the previous case's drawing to be
        // read as its own result.
        fs::remove(Saved());
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Saved().string()};
        // The current folder belongs to the whole test process, so it is kept here and put back
        // after the run.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        setenv("KX_OUT_DIR", Out().c_str(), 1);
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        unsetenv("KX_OUT_DIR");
        fs::current_path(was);
        return run;
    }

    // Equal facts merge in the set. In the first case three pipes give only two "pipe line" facts,
    // because two of them share the length 2500; "parts 7" still counts four pits and three pipes.
    std::set<std::string> Facts(const fs::path& drawing)
    {
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" / "box_slope_check.py", drawing,
            Root() / "facts.txt");
    }
};

TEST_F(BoxLocatedHostcadTest, RoutesStartAndEndOnExistingPitsAndPipes)
{
    struct Case {
        const char* what;
        // Played after kFirstRoute, whose last line presses the draw button, so a script starts
        // inside the second route. The LINE case leaves that route with @esc and presses the
        // button itself afterwards.
        std::string script;
        // The whole drawing's facts, first route included. In the 1/100 case the pipe from
        // (0,3000) to (5000,0) is 5831 long and falls 58, so the end pit goes from -300 450 -450
        // to -358 508 -508. The pipe's -272 is its middle: -243 less half the fall.
        std::set<std::string> facts;
    };
    // Pit facts: insertion, KX_LINK kind, SM06, SSH0, S401; pipe facts: S402, S401, S304; the
    // "pipe at" facts give each pipe's start. Level pipes at -300 are centred at -243.
    const Case cases[] = {
        {"a start on a pipe away from its ends: a pit at the foot splits the pipe",
         "@click 2500,0\n@move 2500,3000\n2500,3000\n\n",
         {"audit 0", "groups 7", "parts 7", "pit 0 0 0 -300 450 -450",
          "pit 2500 0 0 -300 450 -450", "pit 2500 3000 0 -300 450 -450",
          "pit 5000 0 0 -300 450 -450", "pipe at 0 0 0", "pipe at 2500 0 0", "pipe at 2650 0 0",
          "pipe line 1 0 -243 2500", "pipe line 1 0 -243 3000"}},
        {"a start on a pit: the new pipe leaves from its centre and joins its group",
         "@click 5000,-150\n@move 5000,-3000\n5000,-3000\n\n",
         {"audit 0", "groups 5", "parts 5", "pit 0 0 0 -300 450 -450",
          "pit 5000 0 0 -300 450 -450", "pit 5000 -3000 0 -300 450 -450", "pipe at 0 0 0",
          "pipe at 5000 0 0", "pipe line 1 0 -243 5000", "pipe line 1 0 -243 3000"}},
        {"an end on a pit: no new pit there, and the pit deepens to the pipe's end",
         "@ui \"桝\" 355 select \"1/100\"\n@move 0,3000\n0,3000\n@move 5150,0\n"
         "@click 5150,0\n",
         {"audit 0", "groups 5", "parts 5", "pit 0 0 0 -300 450 -450",
          "pit 0 3000 0 -300 450 -450", "pit 5000 0 0 -358 508 -508", "pipe at 0 0 0",
          "pipe at 0 3000 -0.01", "pipe line 1 -0.01 -272 5831", "pipe line 1 0 -243 5000"}},
        {"an end on a pipe: a new pit where the route meets it, the pipe split there",
         "@move 2500,3000\n2500,3000\n@move 2500,0\n@click 2500,0\n",
         {"audit 0", "groups 7", "parts 7", "pit 0 0 0 -300 450 -450",
          "pit 2500 0 0 -300 450 -450", "pit 2500 3000 0 -300 450 -450",
          "pit 5000 0 0 -300 450 -450", "pipe at 0 0 0", "pipe at 2500 3000 0",
          "pipe at 2650 0 0", "pipe line 1 0 -243 2500", "pipe line 1 0 -243 3000"}},
        {"an entity without a link record is not located: the pick is a free first pit",
         "@esc\nLINE 0,-2000 5000,-2000\n\n@ui \"桝\" 362 click\n@click 2500,-2000\n\n",
         {"audit 0", "groups 3", "parts 4", "pit 0 0 0 -300 450 -450",
          "pit 2500 -2000 0 -300 450 -450", "pit 5000 0 0 -300 450 -450", "pipe at 0 0 0",
          "pipe line 1 0 -243 5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::test::HostcadRun run = Run(kFirstRoute + c.script);
        // A failed job ends the whole test here, while differing facts below let the remaining
        // cases run.
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Facts(Saved()), c.facts) << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
