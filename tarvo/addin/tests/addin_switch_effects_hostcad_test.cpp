// The add-in switches at work in the plug-in's own commands, as an add-in sets them in hostcad:
// Tarvo.arx loaded by the host, the probe after it, each switch set through its export by a
// PROBE_* command and its effect looked for in what the plug-in then does: the drawing set-up of
// the next drawings, the next route-edit pick, the records of a pipe drawn from the palette and
// the hidden lines of a pipe drawn across another. The saved drawings are read with ezdxf.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// One fact a line for each drawing: "frame" when the drawing set-up made the sheet frame,
// "SSPC <value>" for each route part's spec attribute, "recover <n>" for the entities kept aside
// by hidden-line cuts, "text <text>" for each text of model space.
constexpr char kFactsScript[] = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
if any(e.has_xdata('KX_WAKU') for e in msp):
    print('frame')
for e in msp.query('INSERT'):
    if e.has_xdata('KX_ATTR'):
        for t in e.get_xdata('KX_ATTR'):
            f = str(t.value).split('|')
            if len(f) > 1 and f[0] == 'SSPC':
                print('SSPC', f[1])
kept = sum(1 for b in doc.blocks for e in b if e.dxf.layer == '_KX_RECOVER')
print('recover', kept)
for e in msp.query('TEXT'):
    print('text', e.dxf.text)
)";

// The pipe palette opened (the first opening sets it up), one single-line piece of its first
// pipe drawn from 0,500 to 2000,500: below and across the upper pipe of the crossing drawing.
constexpr char kOpenPipePalette[] = "@key ESC\nKX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n";
constexpr char kDrawPiece[] =
    "@ui \"配管\" 352 check 0\n@ui \"配管\" 362 click\n0,500\n2000,500\n@esc\n";

class AddinSwitchEffectsHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    void SetUp() override
    {
        ProbeHostcadTest::SetUp();
        std::ofstream(m_root / "facts.py", std::ios::binary) << kFactsScript;
    }
    fs::path Saved(const std::string& name) const { return m_root / (name + ".dxf"); }
    // The crossing drawing of the samples (two pipe pieces, handles 3D and 47), copied.
    fs::path Crossing() const { return Data() / "Drawings" / "hide_crossing.dxf"; }

    // The main settings file with the automatic hidden-line key set to value, in the copy.
    void SetAutoHide(const std::string& value)
    {
        const fs::path file = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string section = "[\x8a\xc2\x8b\xab\x90\xdd\x92\xe8]\r\n";  // [環境設定], CP932
        const std::size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        // 自動隠線 in CP932
        text.insert(at + section.size(), "\x8e\xa9\x93\xae\x89\x42\x90\xfc=" + value + "\r\n");
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string SaveLine(const std::string& name) const
    {
        return "@save \"" + Saved(name).string() + "\"\n";
    }
    std::set<std::string> Facts(const std::string& name) const
    {
        return host::test::DescribedFacts(m_root / "facts.py", Saved(name),
                                          m_root / (name + ".facts.txt"));
    }
};

TEST_F(AddinSwitchEffectsHostcadTest, TheDrawingLoadSwitchSkipsTheSetUpOfOneDrawingOnly)
{
    struct Case {
        const char* what;
        const char* before;  // what the script does before the two new drawings
        bool firstSetUp;
    };
    const Case cases[] = {
        {"switched off: the first new drawing is left alone", "PROBE_DWGLOAD\n0\n", false},
        {"left on: both are set up", "", true},
        {"switched on: both are set up", "PROBE_DWGLOAD\n1\n", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string first = "first" + std::to_string(run);
        const std::string second = "second" + std::to_string(run++);
        const host::test::HostcadRun job = RunWithProbe(
            std::string(c.before) + "@new\n" + SaveLine(first) + "@new\n" + SaveLine(second));
        ASSERT_EQ(job.exitCode, 0) << job.out << job.err;
        EXPECT_EQ(Facts(first).contains("frame"), c.firstSetUp) << job.out;
        EXPECT_TRUE(Facts(second).contains("frame")) << "the next load is set up again\n"
                                                     << job.out;
    }
}

TEST_F(AddinSwitchEffectsHostcadTest, TheNextRouteEditPickTakesThePresetPartOnceAndThenAsks)
{
    // KX_KPKP0 labels the picked route part with its handle and starts the part-name label
    // again, whose pick is answered with Esc.
    const host::test::HostcadRun run = RunWithProbe(
        "PROBE_AUTOCOMM\n@pick 3D\n500,0\nKX_KPKP0\n@esc\n" + SaveLine("picked"), Crossing());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t preset = run.out.find("PROBE KXAddinAutoCommParam 1 3D 500,0");
    ASSERT_NE(preset, std::string::npos) << run.out;
    const std::size_t label = run.out.find("= [3D]", preset);
    ASSERT_NE(label, std::string::npos) << "the preset part is labelled\n" << run.out;
    EXPECT_EQ(run.out.find("Catch Element.", preset), run.out.find("Catch Element.", label))
        << "the first pick asks nothing\n"
        << run.out;
    EXPECT_NE(run.out.find("Catch Element.", label), std::string::npos)
        << "the pick after it asks again\n"
        << run.out;
    EXPECT_NE(run.out.find("Null OId", label), std::string::npos) << run.out;
    EXPECT_TRUE(Facts("picked").contains("text 3D"));
}

TEST_F(AddinSwitchEffectsHostcadTest, TheSpecNamesItselfOnTheNewPipePiece)
{
    const std::string specFolder = (Data() / "System" / "スペック").string();
    struct Case {
        const char* what;
        std::string spec;  // the value typed for PROBE_SETSPEC; empty: not called
        const char* fact;  // what the piece records; null: no SSPC at all
    };
    const Case cases[] = {
        {"a spec by name", "S1", "SSPC S1"},
        {"a spec by its file's path", specFolder + "/S1.spec", "SSPC S1"},
        {"no spec", "", nullptr},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "spec" + std::to_string(run++);
        const std::string setSpec = c.spec.empty() ? "" : "PROBE_SETSPEC\n\"" + c.spec + "\"\n";
        const host::test::HostcadRun job =
            RunWithProbe(std::string(kOpenPipePalette) + setSpec + kDrawPiece + SaveLine(name));
        ASSERT_EQ(job.exitCode, 0) << job.out << job.err;
        std::set<std::string> specs;
        for (const std::string& fact : Facts(name))
            if (fact.starts_with("SSPC"))
                specs.insert(fact);
        if (c.fact == nullptr)
            EXPECT_TRUE(specs.empty()) << job.out;
        else
            EXPECT_EQ(specs, std::set<std::string>{c.fact}) << job.out;
    }
}

TEST_F(AddinSwitchEffectsHostcadTest, TheHiddenLineSwitchDecidesWhetherACrossingPipeIsCut)
{
    ASSERT_NO_FATAL_FAILURE(SetAutoHide("ON"));
    struct Case {
        const char* what;
        const char* before;
        bool cut;
    };
    const Case cases[] = {
        {"on from the settings", "", true},
        {"switched off by the add-in", "PROBE_HIDESTATE\n0\n", false},
        {"switched off and on again", "PROBE_HIDESTATE\n0\nPROBE_HIDESTATE\n1\n", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "hide" + std::to_string(run++);
        const host::test::HostcadRun job = RunWithProbe(
            std::string(kOpenPipePalette) + c.before + kDrawPiece + SaveLine(name), Crossing());
        ASSERT_EQ(job.exitCode, 0) << job.out << job.err;
        EXPECT_EQ(!Facts(name).contains("recover 0"), c.cut) << job.out;
    }
}

}  // namespace
