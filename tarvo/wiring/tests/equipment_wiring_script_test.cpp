// KX_ROOT_VORELKIS as a user reaches it in hostcad with Tarvo.arx on the sample installation and
// data/Drawings/wiring_room.dxf (lights at 0,0 and 0,3000 and the panel at 6000,1500): the
// palette's standard-equipment button, a window round the equipment and a click make the wires
// of the first row direction; selections that cannot be wired leave the drawing as it was. The
// saved drawing is read by an independent describing script.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <set>
#include <string>

namespace tarvo::testing {
namespace {

class EquipmentWiringScriptTest : public TarvoTest {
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

    // The facts of the saved drawing; leftOver, when given, is the script line hostcad must report
    // as left over (nobody asked for it) instead of ending cleanly.
    std::set<std::string> Run(const std::string& wiring, const std::string& leftOver = {})
    {
        const std::string script =
            "KX_ROOT_WIRING\n@esc\n"
            "@ui \"配線\" 291 select \"電灯コンセント\"\n"
            "@ui \"配線\" 265 select \"電灯\"\n"
            "@ui \"配線\" 276 select \"天井隠ぺい\"\n"
            "@ui \"配線\" 288 set \"2400\"\n" +
            wiring;
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{
            "--root", Data().string(), "--open", (Data() / "Drawings" / "wiring_room.dxf").string(),
            "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("equipment_wiring.dxf").string()};
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        if (leftOver.empty())
            EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        else
            EXPECT_NE((run.out + run.err).find("input left over: " + leftOver), std::string::npos)
                << run.out << run.err;
        EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_equipment_wiring.py",
            Out("equipment_wiring.dxf"), Out("facts.txt"));
    }
};

TEST_F(EquipmentWiringScriptTest, AClickWiresTheRowOfTheFirstDirectionStraight)
{
    // From the light at 0,0 the panel lies at 14.036 degrees and the other light at 90: the
    // first direction is 14.036, whose row holds the light and the panel.
    const std::set<std::string> facts =
        Run("@ui \"配線\" 281 select \"直結\"\n"
            "@ui \"配線\" 236 click\n"
            "@window -1000,-1000 7000,4000\n\n"
            "@move 3000,2000\n@click 3000,2000\n");
    EXPECT_TRUE(facts.count("audit clean")) << Out("facts.txt");
    EXPECT_TRUE(facts.count("drag blocks 0"));
    EXPECT_TRUE(facts.count("wiring pieces 1"));
    EXPECT_TRUE(facts.count("group pieces 1 equipment 0,0 6000,1500"));
    // A route line from the light to the panel's connection point; S390 sums the lights' 300
    // and the panel's 900 below or above the palette's 2400.
    EXPECT_TRUE(facts.count("piece RT S390 1200.000000 ends 0,0 5700,1500"));
}

TEST_F(EquipmentWiringScriptTest, TwoBendsMakeRoutePiecesAndBendBlocksInOneGroup)
{
    // The lights' row (Control: direction 90) wired with two 90-degree bends 1000 to the right.
    const std::set<std::string> facts =
        Run("@ui \"配線\" 281 select \"2曲がり90\"\n"
            "@ui \"配線\" 236 click\n"
            "@window -1000,-1000 7000,4000\n\n"
            "@move 1000,1500\n@click 1000,1500 ctrl\n@move 1000,1500\n@click 1000,1500\n");
    EXPECT_TRUE(facts.count("audit clean")) << Out("facts.txt");
    EXPECT_TRUE(facts.count("drag blocks 0"));
    int lines = 0;
    int bends = 0;
    for (const std::string& fact : facts) {
        lines += fact.starts_with("piece RT") ? 1 : 0;
        bends += fact.starts_with("piece RB") ? 1 : 0;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(bends, 2);
    EXPECT_TRUE(facts.count("group pieces 5 equipment 0,0 0,3000"));
    EXPECT_TRUE(facts.count("piece layers E-電灯")) << "the current layer of the wiring kind";
}

TEST_F(EquipmentWiringScriptTest, AControlClickTakesTheNextDirectionAndAShiftClickTurnsIt)
{
    // Control: the next direction, 90, whose row holds the two lights.
    const std::set<std::string> next =
        Run("@ui \"配線\" 281 select \"直結\"\n"
            "@ui \"配線\" 236 click\n"
            "@window -1000,-1000 7000,4000\n\n"
            "@move 3000,2000\n@click 3000,2000 ctrl\n@click 3000,2000\n");
    EXPECT_TRUE(next.count("wiring pieces 1")) << Out("facts.txt");
    EXPECT_TRUE(next.count("group pieces 1 equipment 0,0 0,3000"));
    // Shift: 14.036 turned to 104.036, along which no two parts lie: the click makes nothing.
    const std::set<std::string> turned =
        Run("@ui \"配線\" 281 select \"直結\"\n"
            "@ui \"配線\" 236 click\n"
            "@window -1000,-1000 7000,4000\n\n"
            "@move 3000,2000\n@click 3000,2000 shift\n@click 3000,2000\n");
    EXPECT_TRUE(turned.count("wiring pieces 0"));
    EXPECT_TRUE(turned.count("drag blocks 0"));
}

TEST_F(EquipmentWiringScriptTest, AnAltClickWiresAllPartsInOneRowAlongX)
{
    // Alt: one row ordered along x (the two lights share x and are taken by y), two wires.
    const std::set<std::string> facts =
        Run("@ui \"配線\" 281 select \"直結\"\n"
            "@ui \"配線\" 236 click\n"
            "@window -1000,-1000 7000,4000\n\n"
            "@move 3000,2000\n@click 3000,2000 alt\n@move 3000,2000\n@click 3000,2000\n");
    EXPECT_TRUE(facts.count("wiring pieces 2")) << Out("facts.txt");
    EXPECT_TRUE(facts.count("group pieces 1 equipment 0,0 0,3000"));
    EXPECT_TRUE(facts.count("group pieces 1 equipment 0,3000 6000,1500"));
}

TEST_F(EquipmentWiringScriptTest, ALockedCurrentLayerEndsTheCommandWithoutChange)
{
    // The wiring kind's layer, which the palette makes current, is locked in the drawing.
    const fs::path drawing = Data() / "Drawings" / "wiring_room.dxf";
    std::string text = ReadBytes(drawing);
    const std::string firstLayer = "  0\nLAYER\n  5\n31\n";
    const auto at = text.find(firstLayer);
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "  0\nLAYER\n  5\nFFF0\n330\n1\n100\nAcDbSymbolTableRecord\n100\n"
                    "AcDbLayerTableRecord\n  2\nE-電灯\n 70\n4\n 62\n3\n  6\nContinuous\n");
    WriteBytes(drawing, text);
    // The command ends at once, before asking for objects: nobody takes the fence selection
    // that follows, which only a prompt for objects would (a window at the command prompt would
    // select first; hostcad then stops without saving, so nothing can have changed).
    (void)Run("@ui \"配線\" 281 select \"直結\"\n@ui \"配線\" 236 click\n"
              "@fence -1000,-1000 7000,4000\n\n@move 3000,2000\n@click 3000,2000\n",
              "@fence -1000,-1000 7000,4000");
    EXPECT_FALSE(fs::exists(Out("equipment_wiring.dxf")));
}

TEST_F(EquipmentWiringScriptTest, SelectionsThatCannotBeWiredLeaveTheDrawingAsItWas)
{
    const struct {
        const char* name;
        const char* wiring;
    } cases[] = {
        {"one equipment", "@ui \"配線\" 236 click\n@window -100,-100 100,100\n\n@click 3000,2000\n"},
        {"cancelled selection", "@ui \"配線\" 236 click\n@esc\n"},
        {"cancelled drag",
         "@ui \"配線\" 281 select \"直結\"\n@ui \"配線\" 236 click\n"
         "@window -1000,-1000 7000,4000\n\n@move 3000,2000\n@esc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string> facts = Run(c.wiring);
        EXPECT_TRUE(facts.count("wiring pieces 0"));
        EXPECT_TRUE(facts.count("drag blocks 0"));
        EXPECT_TRUE(facts.count("audit clean"));
    }
}

TEST_F(EquipmentWiringScriptTest, APartSelectedWithWiringPiecesEndsWithoutChange)
{
    // The lights wired with two 90-degree bends 1000 to the right; then a window round the upper
    // light and the wire's upper leg and bend selects one equipment and wiring pieces; the click
    // that would commit a drag finds none.
    const std::string wired = "@ui \"配線\" 281 select \"2曲がり90\"\n"
                              "@ui \"配線\" 236 click\n"
                              "@window -1000,-1000 7000,4000\n\n"
                              "@move 1000,1500\n@click 1000,1500 ctrl\n@move 1000,1500\n"
                              "@click 1000,1500\n";
    const std::set<std::string> before = Run(wired);
    ASSERT_TRUE(before.count("group pieces 5 equipment 0,0 0,3000")) << Out("facts.txt");
    const std::set<std::string> after =
        Run(wired + "@ui \"配線\" 236 click\n@crossing -100,2000 1200,3200\n\n"
                  "@move 3000,2000\n@click 3000,2000\n");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(after.count("drag blocks 0"));
}

}  // namespace
}  // namespace tarvo::testing
