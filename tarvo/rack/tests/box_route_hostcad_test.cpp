// Box routes as a user draws them in hostcad with Tarvo.arx on a copy of the sample
// installation: the box-route palette set to the rainwater pit route of VU 100 at -300, its draw
// button and the picked points; the saved drawing is read back by an independent reader.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The palette set to 雨水桝 in VU 100 from -300 (pipe bottoms) at the slope, single or double
// line, then its draw button.
std::string BoxPaletteSetTo(const std::string& slope, bool doubleLine)
{
    return "KX_VIEW_BOX\n@esc\n@ui \"桝\" 353 select \"雨水\"\n@ui \"桝\" 354 select \"雨水桝\"\n"
           "@ui \"桝\" 359 select \"VU\"\n@ui \"桝\" 357 select \"100\"\n"
           "@ui \"桝\" 390 select \"BOP\"\n@ui \"桝\" 355 select \"" + slope + "\"\n"
           "@ui \"桝\" 358 select \"-300\"\n@ui \"桝\" 352 " + (doubleLine ? "check 1" : "check 0") +
           "\n@ui \"桝\" 362 click\n";
}

// Each point moved to and picked, then the ending line (Enter is a blank line).
std::string BoxPoints(const std::vector<std::string>& points, const std::string& ending = "\n")
{
    std::string script;
    for (const std::string& p : points)
        script += "@move " + p + "\n" + p + "\n";
    return script + ending;
}

class BoxRouteHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Saved() const { return Root() / "out" / "saved.dxf"; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::remove(Saved());
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Saved().string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    std::set<std::string> Facts()
    {
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" / "box_route_check.py", Saved(),
            Root() / "facts.txt");
    }
};

TEST_F(BoxRouteHostcadTest, PitsAndSlopedPipesFollowThePickedPoints)
{
    struct Case {
        const char* what;
        std::string script;
        std::set<std::string> facts;
    };
    // Pit depths: SM06 the invert, SSH0 its depth plus the allowance 150, S401 the invert less
    // the allowance. A pipe's S401 is its centre level at mid-length (half of VU 100's outer
    // diameter 114 above the invert).
    const Case cases[] = {
        {"1/100 lowers the level by 12 over 1234",
         BoxPaletteSetTo("1/100", false) + BoxPoints({"0,0", "1234,0"}),
         {"audit 0", "pit 0 0 0 -300 450 -450", "pit 1234 0 0 -312 462 -462",
          "pipe line 1 -0.01 -249 1234", "groups 3", "parts 3"}},
        {"slope 0 keeps one level",
         BoxPaletteSetTo("0", false) + BoxPoints({"0,0", "1234,0"}),
         {"audit 0", "pit 0 0 0 -300 450 -450", "pit 1234 0 0 -300 450 -450",
          "pipe line 1 0 -243 1234", "groups 3", "parts 3"}},
        {"the next pipe starts at the level the last one ended at",
         BoxPaletteSetTo("1/100", false) + BoxPoints({"0,0", "1234,0", "1234,1000"}),
         {"audit 0", "pit 0 0 0 -300 450 -450", "pit 1234 0 0 -312 462 -462",
          "pit 1234 1000 0 -322 472 -472", "pipe line 1 -0.01 -249 1234",
          "pipe line 1 -0.01 -260 1000", "groups 5", "parts 5"}},
        {"double line commits the route-mark block",
         BoxPaletteSetTo("1/100", true) + BoxPoints({"0,0", "1234,0"}),
         {"audit 0", "pit 0 0 0 -300 450 -450", "pit 1234 0 0 -312 462 -462",
          "pipe mark 1 -0.01 -249 1234", "groups 3", "parts 3"}},
        {"Enter after the first pit leaves one pit",
         BoxPaletteSetTo("1/100", false) + BoxPoints({"0,0"}),
         {"audit 0", "pit 0 0 0 -300 450 -450", "groups", "parts 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::test::HostcadRun run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Facts(), c.facts) << run.out;
        EXPECT_EQ(run.out.find("KX_MAKE_BOX is not available yet"), std::string::npos);
    }
}

TEST_F(BoxRouteHostcadTest, AMissingPitDrawingShowsItsMessageAndStartsNoDrag)
{
    fs::remove(Data() / "Parts" / "桝" / "角桝300S-01.dxf");
    const host::test::HostcadRun run = Run(BoxPaletteSetTo("1/100", false) + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // KX_VIEW_BOX's own drag (double line, whose drawing is there) is cancelled by the draw
    // button; the single-line drag that follows never prompts.
    const std::size_t message = run.out.find("桝がありません。");
    ASSERT_NE(message, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("桝経路配置", message), std::string::npos) << "no drag prompt: " << run.out;
    EXPECT_EQ(Facts(), (std::set<std::string>{"audit 0", "groups", "parts 0"}));
}

TEST_F(BoxRouteHostcadTest, TheDragMenusVerticalPipeEndsTheRouteAndPlacesTheVerticalPipe)
{
    const host::test::HostcadRun run =
        Run(BoxPaletteSetTo("1/100", true) + "@move 0,0\n0,0\n@move 1234,0\n"
            "@click 1234,0 right\n@menu \"竪管配置\"\n@move 3000,3000\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The route ends with its first pit; the vertical pipe of VU 100 is then being placed.
    EXPECT_EQ(Facts(), (std::set<std::string>{"audit 0", "pit 0 0 0 -300 450 -450", "groups",
                                              "parts 1"}))
        << run.out;
    const std::size_t menu = run.out.find("竪管配置");
    ASSERT_NE(menu, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("部品配置位置", menu), std::string::npos)
        << "the vertical pipe's placement follows the route: " << run.out;
    EXPECT_EQ(run.out.find("KX_BPIPE_STAND is not available yet"), std::string::npos) << run.out;
}

TEST_F(BoxRouteHostcadTest, InSingleLineTheDragMenusVerticalPipeIsTheSingleLineRiser)
{
    const host::test::HostcadRun run =
        Run(BoxPaletteSetTo("1/100", false) + "@move 0,0\n0,0\n@move 1234,0\n"
            "@click 1234,0 right\n@menu \"竪管配置\"\n@move 3000,3000\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t menu = run.out.find("竪管配置");
    ASSERT_NE(menu, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("部品配置位置", menu), std::string::npos)
        << "the route-parts folder's single-line riser is placed: " << run.out;
}

TEST_F(BoxRouteHostcadTest, ThePitAngleButtonTakesTheDirectionOfAPickedLine)
{
    WriteBytes(Root() / "pit_turns.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "for e in doc.modelspace().query('INSERT'):\n"
               "    if e.has_xdata('KX_LINK') and e.get_xdata('KX_LINK')[0].value.startswith('0|'):\n"
               "        print('pit', f'{e.dxf.insert.x:.0f}', f'{e.dxf.insert.y:.0f}',\n"
               "              f'{e.dxf.rotation:.1f}')\n");
    // A line at 30 degrees drawn first, picked at its start; after the first pit, 365 asks for
    // a line and the next pit stands turned to its direction.
    const host::test::HostcadRun run =
        Run("LINE\n0,3000\n866.0254,3500\n\n" + BoxPaletteSetTo("0", false) +
            "@move 0,0\n0,0\n@move 500,0\n@ui \"桝\" 365 click\n0,3000\n"
            "@move 1234,0\n1234,0\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("線分を選択"), std::string::npos) << run.out;
    EXPECT_EQ(host::test::DescribedFacts(Root() / "pit_turns.py", Saved(), Root() / "turns.txt"),
              (std::set<std::string>{"pit 0 0 0.0", "pit 1234 0 30.0"}))
        << run.out;
}

TEST_F(BoxRouteHostcadTest, APipeIsCutUnderThePitsAtItsEnds)
{
    WriteBytes(Root() / "pipe_lines.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "for e in doc.modelspace().query('INSERT'):\n"
               "    if not doc.blocks.get(e.dxf.name).block_record.has_xdata('KX_ELEMENT'):\n"
               "        continue\n"
               "    if not str(doc.blocks.get(e.dxf.name).block_record.get_xdata('KX_ELEMENT')[0]"
               ".value).startswith('RT'):\n"
               "        continue\n"
               "    for x in doc.blocks.get(e.dxf.name).query('LINE'):\n"
               "        print('line', x.dxf.layer, f'{x.dxf.start.x:.0f}', f'{x.dxf.end.x:.0f}')\n");
    const host::test::HostcadRun run =
        Run(BoxPaletteSetTo("0", false) + BoxPoints({"0,0", "1234,0"}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The sample pits' hide outline is their 300 square: the pipe shows between them, its whole
    // line kept for mending.
    EXPECT_EQ(host::test::DescribedFacts(Root() / "pipe_lines.py", Saved(), Root() / "lines.txt"),
              (std::set<std::string>{"line 0 150 1084", "line _KX_RECOVER 0 1234"}))
        << run.out;
}

TEST_F(BoxRouteHostcadTest, ADoubleClickedPitStartsTheRouteOnItself)
{
    // The double click runs KX_ROOT_BOX with the pit and its point: the route goes on from that
    // pit; the point the dispatch types there adds no second pit.
    const host::test::HostcadRun run =
        Run(BoxPaletteSetTo("1/100", false) + BoxPoints({"0,0", "5000,0"}) +
            "@dblclick 5000,0\n@move 5000,3000\n5000,3000\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Facts(), (std::set<std::string>{"audit 0", "pit 0 0 0 -300 450 -450",
                                              "pit 5000 0 0 -350 500 -500",
                                              "pipe line 1 -0.01 -268 5000",
                                              "pit 5000 3000 0 -380 530 -530",
                                              "pipe line 1 -0.01 -308 3000", "groups 5",
                                              "parts 5"}))
        << run.out;
}

TEST_F(BoxRouteHostcadTest, APitSizeChosenWhileDrawingGivesTheNextPitThatSize)
{
    // A second pit size of the same shape: its table and drawings.
    const fs::path pits = Data() / "Parts" / "桝";
    std::string table = ReadBytes(pits / "角300x300.csv");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"300W", "450W"},
                                   {"300S", "450S"}, {"|300|", "|450|"}})
        for (std::size_t at = table.find(from); at != std::string::npos;
             at = table.find(from, at + to.size()))
            table.replace(at, from.size(), to);
    WriteBytes(pits / "角450x450.csv", table);
    fs::copy_file(pits / "角桝300S-01.dxf", pits / "角桝450S-01.dxf");
    fs::copy_file(pits / "角桝300W-01.dxf", pits / "角桝450W-01.dxf");
    WriteBytes(Root() / "pit_widths.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "for e in doc.modelspace().query('INSERT'):\n"
               "    if not e.has_xdata('KX_ATTR'):\n"
               "        continue\n"
               "    rows = [str(v) for c, v in e.get_xdata('KX_ATTR')]\n"
               "    width = next((r.split('|')[1] for r in rows if r.startswith('SSW0|')), None)\n"
               "    if width is not None:\n"
               "        print('pit', f'{e.dxf.insert.x:.0f}', f'{e.dxf.insert.y:.0f}', width)\n");
    const host::test::HostcadRun run =
        Run(BoxPaletteSetTo("1/100", false) + "@move 0,0\n0,0\n@move 600,0\n"
            "@ui \"桝\" 389 select \"450x450\"\n@move 1234,0\n1234,0\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(host::test::DescribedFacts(Root() / "pit_widths.py", Saved(), Root() / "widths.txt"),
              (std::set<std::string>{"pit 0 0 300", "pit 1234 0 450"}))
        << run.out;
}

TEST_F(BoxRouteHostcadTest, PitsGoOnTheEquipmentLayerOfTheirFolderWithTheEquipmentLineWeight)
{
    WriteBytes(Root() / "pit_layers.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "for e in doc.modelspace().query('INSERT'):\n"
               "    if e.has_xdata('KX_LINK') and e.get_xdata('KX_LINK')[0].value.startswith('0|'):\n"
               "        print('pit', e.dxf.layer, e.dxf.color, e.dxf.lineweight)\n"
               "print('layer', '_KX_機器_桝' in doc.layers)\n");
    const auto pitFacts = [&](const std::string& script) {
        const host::test::HostcadRun run = Run(script);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return host::test::DescribedFacts(Root() / "pit_layers.py", Saved(),
                                          Root() / "layers.txt");
    };
    // The sample equipment layer table names the pits folder: layer _KX_機器_桝, colour 6; 機器線幅
    // is 35.
    EXPECT_EQ(pitFacts(BoxPaletteSetTo("0", false) + BoxPoints({"0,0", "1234,0"})),
              (std::set<std::string>{"pit _KX_機器_桝 6 35", "layer True"}));
    // Without a row for the folder the pit stays on the current layer, still with that weight.
    const fs::path table = Data() / "System" / "機器画層.csv";
    std::string rows = ReadBytes(table);
    rows.erase(rows.rfind("_KX_"));
    WriteBytes(table, rows);
    // The template's current layer is 0.
    EXPECT_EQ(pitFacts(BoxPaletteSetTo("0", false) + BoxPoints({"0,0"})),
              (std::set<std::string>{"pit 0 256 35", "layer False"}));
}

}  // namespace
}  // namespace tarvo::testing
