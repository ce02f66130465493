// What a piece drawn from the pipe palette records, as a user draws it in hostcad with Tarvo.arx
// on a copy of the sample installation that names no project: its height is the palette's
// system height (none without a project, "0"), not the route table's; a route started on a piece
// carries the use's line as the piece does. The saved drawing is read with ezdxf.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvo::testing {
namespace {

class PipePieceRecordsScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    fs::path Data() const { return Root() / "root" / "data"; }

    // Runs the job lines after the pipe palette is open and saves the drawing.
    fs::path RunJob(const std::string& lines)
    {
        const fs::path saved = Root() / "piece.dxf";
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr",
                   "@key ESC\nKX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n" + lines + "@save \"" +
                       saved.string() + "\"\n");
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return saved;
    }

    // Draws one single-line piece of the palette's first pipe from (0,0) to (3000,0) after the
    // palette lines given, saves the drawing and describes its route parts.
    std::set<std::string> DrawPiece(const std::string& paletteLines)
    {
        const fs::path saved =
            RunJob(paletteLines + "@ui \"配管\" 352 check 0\n@ui \"配管\" 362 click\n0,0\n"
                                  "3000,0\n@esc\n");
        // Only the piece's records: the handles differ from run to run.
        WriteBytes(Root() / "facts.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace().query('INSERT'):\n"
                   "    if not e.has_xdata('KX_LINK'):\n"
                   "        continue\n"
                   "    for t in e.get_xdata('KX_ATTR'):\n"
                   "        f = str(t.value).split('|')\n"
                   "        if len(f) > 1 and f[0] in ('S401', '$P01', 'S013'):\n"
                   "            print(f[0], f[1])\n"
                   "    link = str(e.get_xdata('KX_LINK')[0].value).split('|')\n"
                   "    if link[0] == '1' and len(link) > 5:\n"
                   "        print('link linetype', link[5])\n");
        return host::test::DescribedFacts(Root() / "facts.py", saved, Root() / "facts.txt");
    }

    // The line facts of every pipe part of the saved drawing: "piece" or "fitting" with the
    // linetype and line weight of its link record, and the S013 and S014 items.
    std::set<std::string> LineFacts(const fs::path& saved)
    {
        WriteBytes(Root() / "lines.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace().query('INSERT'):\n"
                   "    if not e.has_xdata('KX_LINK'):\n"
                   "        continue\n"
                   "    link = str(e.get_xdata('KX_LINK')[0].value).split('|')\n"
                   "    if link[0] != '1' or len(link) < 8:\n"
                   "        continue\n"
                   "    if len(link[5]) == 2 and link[5].isdigit():\n"
                   "        print('fitting', link[6], link[7])\n"
                   "    else:\n"
                   "        print('piece', link[5], link[6])\n"
                   "    for t in e.get_xdata('KX_ATTR'):\n"
                   "        f = str(t.value).split('|')\n"
                   "        if len(f) > 1 and f[0] in ('S013', 'S014'):\n"
                   "            print(f[0], f[1])\n");
        return host::test::DescribedFacts(Root() / "lines.py", saved, Root() / "lines.txt");
    }
};

TEST_F(PipePieceRecordsScriptTest, ThePieceCarriesTheDisplayFactorAndTheUsesLinetype)
{
    // The use's linetype is one of the program's hidden-line linetypes (KxHide.lin), which the
    // host's standard linetype file does not hold; the sample drawing's scale 1:100 gives the
    // display factor 1.
    const fs::path product = Data() / "Parts" / "経路" / "配管" / "給水" / "鋼管" / "鋼管.pro";
    std::string bytes = ReadBytes(product);
    const std::size_t at = bytes.find("|CONTINUOUS|");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 12, "|HIDDEN2|");
    WriteBytes(product, bytes);
    const std::set<std::string> facts = DrawPiece("");  // one piece: its link has no view field
    const std::string all = ReadBytes(Root() / "facts.txt");
    EXPECT_TRUE(facts.contains("$P01 1")) << all;
    EXPECT_TRUE(facts.contains("link linetype HIDDEN2")) << all;
    EXPECT_TRUE(facts.contains("S013 HIDDEN2")) << all;
}

TEST_F(PipePieceRecordsScriptTest, WithoutAProjectThePieceHasNoSystemHeight)
{
    // The sample route table of 給水/鋼管 says S401 2800; no project gives the palette "0".
    const std::set<std::string> facts = DrawPiece("");
    EXPECT_TRUE(facts.contains("S401 0")) << ReadBytes(Root() / "facts.txt");
    EXPECT_FALSE(facts.contains("S401 2800")) << ReadBytes(Root() / "facts.txt");
}

TEST_F(PipePieceRecordsScriptTest, ARouteStartedOnTheRunCarriesTheUsesLineAsTheRunDoes)
{
    // The use's single-line pair is made HIDDEN2 (KxHide.lin) and 35, neither the host's default
    // line nor the sample's, so that no part can match it by chance.
    const fs::path product = Data() / "Parts" / "経路" / "配管" / "給水" / "鋼管" / "鋼管.pro";
    const std::string original = ReadBytes(product);
    const struct {
        const char* name;
        const char* start;  // the route started by a click on the run from (0,0) to (6000,0)
    } cases[] = {
        {"a branch on a tee", "@click 3000,0\n3000,2000\n"},
        {"a continuation from the run's end", "@click 6000,0\n6000,2000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = original;
        const std::size_t at = bytes.find("|25|CONTINUOUS|");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 15, "|35|HIDDEN2|");
        WriteBytes(product, bytes);
        const fs::path saved =
            RunJob(std::string("@ui \"配管\" 352 check 0\n@ui \"配管\" 362 click\n0,0\n6000,0\n"
                               "@esc\n@ui \"配管\" 362 click\n") +
                   c.start + "@esc\n");
        const std::set<std::string> facts = LineFacts(saved);
        const std::string all = ReadBytes(Root() / "lines.txt");
        std::set<std::string> pieces, fittings;
        for (const std::string& fact : facts) {
            if (fact.starts_with("piece "))
                pieces.insert(fact);
            else if (fact.starts_with("fitting "))
                fittings.insert(fact);
        }
        // One line for every piece and one for every fitting: the started route's as the run's.
        EXPECT_EQ(pieces, std::set<std::string>{"piece HIDDEN2 35"}) << all;
        EXPECT_EQ(fittings, std::set<std::string>{"fitting CONTINUOUS 35"}) << all;
        EXPECT_TRUE(facts.contains("S013 HIDDEN2")) << all;
        EXPECT_TRUE(facts.contains("S014 35")) << all;
        EXPECT_FALSE(facts.contains("S013 ByLayer")) << all;
        EXPECT_FALSE(facts.contains("S014 -1")) << all;
    }
}

}  // namespace
}  // namespace tarvo::testing
