// The pipe palette's command buttons and its drag menu as a user uses them in hostcad with
// Tarvo.arx on a copy of the sample installation: each press runs its pipe command in the
// drawing, a riser end is saved in the route's group, a line number is taken inside the drag.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvo::testing {
namespace {

class PipePaletteButtonsScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

TEST_F(PipePaletteButtonsScriptTest, TheDirectionAndReplaceButtonsRunTheirCommands)
{
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 365 click\n@ui \"配管\" 372 click\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Pick objects:"), std::string::npos)
        << "the direction change asks for the parts: " << run.out;
    EXPECT_NE(run.out.find("配管経路を選択"), std::string::npos)
        << "the replace asks for routes: " << run.out;
}

TEST_F(PipePaletteButtonsScriptTest, TheBarsOptionButtonOpensThePipeOptionDialog)
{
    // The dialog's "継手向変更" ends it with the code the bar turns into the palette's 365.
    const host::test::HostcadRun run =
        Run("KX_DRAW_MANAGER\n"
            "@ui #11002 13003 click\n@menu \"配管\"\n"
            "@ui #11002 12140 click\n"
            "@ui #11104 11117 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Pick objects:"), std::string::npos)
        << "the direction change asks for the parts: " << run.out;
}

TEST_F(PipePaletteButtonsScriptTest, ThePipeOptionDialogRendersInBothLayouts)
{
    // As above, leak checking is off for the bar's run.
    const char* const was = std::getenv("ASAN_OPTIONS");
    const std::string before = was != nullptr ? was : "";
    ::setenv("ASAN_OPTIONS",
             (before.empty() ? "detect_leaks=0" : before + ":detect_leaks=0").c_str(), 1);
    const std::string pipePicture = (Root() / "pipe_option.png").string();
    const std::string conduitPicture = (Root() / "conduit_option.png").string();
    const host::test::HostcadRun run =
        Run("KX_DRAW_MANAGER\n"
            "@ui #11002 13003 click\n@menu \"配管\"\n"
            "@ui #11002 12140 click\n"
            "@picture #11104 \"" + pipePicture + "\"\n"
            "@ui #11104 close cancel\n"
            "@ui #11002 13003 click\n@menu \"電管\"\n"
            "@ui #11002 12140 click\n"
            "@picture #11104 \"" + conduitPicture + "\"\n"
            "@ui #11104 close cancel\n");
    if (was != nullptr)
        ::setenv("ASAN_OPTIONS", before.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(pipePicture)) << run.out << run.err;
    EXPECT_TRUE(fs::exists(conduitPicture)) << run.out << run.err;
}

TEST_F(PipePaletteButtonsScriptTest, TheDragMenusRiserPlacementEndsTheRouteAndPlacesTheRiser)
{
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 352 check 0\n"
            "@ui \"配管\" 362 click\n"
            "0,0\n"
            "@click 3000,0 right\n@menu \"竪管配置\"\n"
            "@move 5000,5000\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("部品配置位置"), std::string::npos)
        << "the riser's placement drag follows the route: " << run.out;
}

TEST_F(PipePaletteButtonsScriptTest, TheDragMenusRiserEndLeavesARiserInTheRoutesGroup)
{
    const fs::path saved = Root() / "riser.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 358 set \"2800\"\n"
            "@ui \"配管\" 352 check 0\n"
            "@ui \"配管\" 362 click\n"
            "0,0\n3000,0\n"
            "@click 3000,0 right\n@menu 200\n"
            "@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(saved)) << run.out << run.err;
    // The saved drawing as ezdxf reads it: one group holds every route part, the piece (S304 its
    // length), the riser tee and the riser symbols up and down (S304 their lengths).
    WriteBytes(Root() / "groups.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "def s304(e):\n"
               "    rows = [v for c, v in e.get_xdata('KX_ATTR')] if e.has_xdata('KX_ATTR') else []\n"
               "    return next((r.split('|')[1] for r in rows if r.startswith('S304|')), '')\n"
               "parts = [e for e in doc.modelspace() if e.has_xdata('KX_LINK')]\n"
               "print('parts', len(parts))\n"
               "for name, group in doc.groups:\n"
               "    print('group', ','.join(sorted(s304(e) for e in group)))\n");
    const fs::path listed = Root() / "groups.txt";
    const std::string command = "/usr/bin/python3 '" + (Root() / "groups.py").string() + "' '" +
                                saved.string() + "' > '" + listed.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
    // The palette is given 2800 (no project gives it none): the bottom -1200 and top 4000 give -4000 and 1200.
    EXPECT_EQ(ReadAll(listed), "parts 4\ngroup ,-4000,1200,3000\n") << run.out;
}

TEST_F(PipePaletteButtonsScriptTest, TheDragMenusLineNumberIsTakenWhileTheRouteWaits)
{
    // The sample settings with the line-number box shown.
    const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
    std::string text = ReadAll(settings);
    const std::size_t at = text.find("LINE_NUMBER=OFF");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "LINE_NUMBER=ON");
    WriteBytes(settings, text);
    const fs::path saved = Root() / "line.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "TEXT\n0,5000\n100\n0\nA-200-3F\n"
            "@ui \"配管\" 352 check 0\n"
            "@ui \"配管\" 362 click\n"
            "0,0\n"
            "@click 1000,0 right\n@menu 1300\n"
            "@click 250,5050\n"
            "3000,0\n@esc\n"
            "@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The pick is asked for inside the route's drag, which then goes on to its next point.
    const std::size_t pick = run.out.find("文字を選択");
    ASSERT_NE(pick, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3000,0", pick), std::string::npos) << run.out;
    // The piece drawn after the pick carries the segment under it as its line number.
    WriteBytes(Root() / "lines.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "for e in doc.modelspace():\n"
               "    if e.has_xdata('KX_ATTR'):\n"
               "        print(','.join(v for c, v in e.get_xdata('KX_ATTR') if v.startswith('SLNO|')))\n");
    const fs::path listed = Root() / "lines.txt";
    const std::string command = "/usr/bin/python3 '" + (Root() / "lines.py").string() + "' '" +
                                saved.string() + "' > '" + listed.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
    EXPECT_EQ(ReadAll(listed), "SLNO|200|6|0|99|1|\n") << run.out;
}

}  // namespace
}  // namespace tarvo::testing
