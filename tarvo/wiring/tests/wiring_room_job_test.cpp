// A wiring route drawn as the user draws it, in hostcad with Tarvo.arx on the sample installation
// and data/Drawings/wiring_room.dxf: the palette set to 電灯コンセント/電灯/天井隠ぺい at height
// 2400 with the small bend and without end symbols or even connection, button 235 clicked and a
// route picked from the first light over two corners to the panel's connection point, with a
// picture of the drawing while the drag shows the corner arc; the drag then starts again from
// the panel and Escape ends it. And two routes drawn with even connection on, spread over the
// panel's face by the plug-in's route move. The saved drawing is read by an independent describing
// script.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <initializer_list>
#include <set>
#include <string>

namespace tarvo::testing {
namespace {

// A first route, ended at once, opens the palette and takes the start-up commands; the palette is
// then set to the lighting wiring at 2400.
constexpr char kLightingAt2400[] =
    "KX_ROOT_WIRING\n@esc\n"
    "@ui \"配線\" 291 select \"電灯コンセント\"\n"
    "@ui \"配線\" 265 select \"電灯\"\n"
    "@ui \"配線\" 276 select \"天井隠ぺい\"\n"
    "@ui \"配線\" 288 set \"2400\"\n";

class WiringRoomJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{
            "--root", Data().string(), "--open", (Data() / "Drawings" / "wiring_room.dxf").string(),
            "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("wiring_room.dxf").string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

TEST_F(WiringRoomJobTest, ARouteFromALightOverTwoCornersToThePanelBendsABranchLeavesItAndEveryPartIsRecorded)
{
    const std::string script =
        std::string(kLightingAt2400) +
        "@ui \"配線\" 283 select \"小\"\n"
        "@ui \"配線\" 289 check 0\n"
        "@ui \"配線\" 339 check 0\n"
        "@ui \"配線\" 235 click\n"
        "@move 0,0\n@pick 0,0\n"
        "@move 3000,0\n3000,0\n"
        "@move 3000,1500\n3000,1500\n"
        "@move 4500,1500\n"
        "@picture window -600,-900 6600,3400 \"" + Out("wiring-corner.png").string() +
        "\" size 1200x800\n"
        "@move 5700,1500\n@pick 5700,1500\n"
        "@esc\n"
        // A second route branches off the piece between the corners towards the room's middle.
        "@ui \"配線\" 235 click\n"
        "@move 3000,750\n@pick 3000,750\n"
        "@move 2000,750\n"
        "@move 1500,750\n1500,750\n"
        "@esc\n"
        "@picture window -600,-900 6600,3400 \"" + Out("wiring-room.png").string() +
        "\" size 1200x800\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Out("wiring-corner.png")));
    EXPECT_TRUE(fs::exists(Out("wiring-room.png")));
    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_wiring_room.py",
        Out("wiring_room.dxf"), Out("facts.txt"));
    const std::set<std::string> expected{
        "audit clean",
        "unreferenced blocks none",
        "wiring parts 8",
        "8 parts: link 3|電灯コンセント|電灯|天井隠ぺい|VVF| layer E-電灯 colour 3 S401 2400 "
        "S002 VVF1.6-2C",
        "bend at 3000,0 radius 150",
        "bend at 3000,1500 radius 150",
        "branch blocks 1",
        "piece from the first light S390 300",
        "a piece reaches the panel",
        "loose piece ends 1",
        "route groups 1",
        "the group holds every wiring part",
    };
    EXPECT_EQ(facts, expected) << run.out;
}

// Even connection on at width 0 and end symbols off, one route from each of the free points to the
// panel's connection point. A pick inside the panel, clear of the routes already at its face, snaps
// to its connection point; the drag then starts again from the panel and Escape ends it.
std::string EvenRoutesScript(std::initializer_list<const char*> froms)
{
    std::string script = std::string(kLightingAt2400) +
                         "@ui \"配線\" 289 check 0\n"
                         "@ui \"配線\" 339 check 1\n"
                         "@ui \"配線\" 269 set \"0\"\n";
    for (const char* from : froms)
        script += std::string("@ui \"配線\" 235 click\n@move ") + from + "\n" + from +
                  "\n@move 5800,1500\n@pick 5800,1500\n@esc\n";
    return script;
}

// The facts of the saved drawing that are missing, each on its line, with the transcript; empty
// when all are there.
std::string MissingFacts(const fs::path& drawing, const fs::path& factsFile,
                         std::initializer_list<const char*> wanted, const std::string& transcript)
{
    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_even_connect_room.py",
        drawing, factsFile);
    std::string missing;
    for (const char* fact : wanted)
        if (!facts.contains(fact))
            missing += std::string(fact) + "\n";
    return missing.empty() ? missing : missing + transcript;
}

// Drawing the second route spreads both to the thirds of the panel's left face (x 5700, y 1400 to
// 1600), each moved by the plug-in's route move (KX_REJOB1) with its axis through its new point,
// its free start where it was drawn; the panel's block marks both new ends, so only the two free
// starts are loose.
TEST_F(WiringRoomJobTest, TwoRoutesEvenlyConnectedToThePanelAreMovedToTheThirdsOfItsFace)
{
    const host::test::HostcadRun run = Run(EvenRoutesScript({"5000,1500", "4500,1500"}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("経路編集"), std::string::npos) << "the route move ran\n" << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(MissingFacts(Out("wiring_room.dxf"), Out("facts.txt"),
                           {"audit clean", "unreferenced blocks none", "wiring parts 2",
                            "piece 4500.0,1466.7 - 5700.0,1466.7",
                            "piece 5000.0,1533.3 - 5700.0,1533.3",
                            "marked points at 1466.7 1533.3", "loose piece ends 2",
                            "route groups 1", "the group holds every wiring part"},
                           run.out),
              "");
}

}  // namespace
}  // namespace tarvo::testing
