// What a piece drawn from the pipe palette records, as a user draws it in hostcad with Tarvo.arx
// on a copy of the sample installation that names no project: its height is the palette's
// system height (none without a project, "0"), not the route table's. The saved drawing is read
// with ezdxf.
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

    // Draws one single-line piece of the palette's first pipe from (0,0) to (3000,0) after the
    // palette lines given, saves the drawing and describes its route parts.
    std::set<std::string> DrawPiece(const std::string& paletteLines)
    {
        const fs::path saved = Root() / "piece.dxf";
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr",
                   "@key ESC\nKX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n" + paletteLines +
                       "@ui \"配管\" 352 check 0\n@ui \"配管\" 362 click\n0,0\n3000,0\n@esc\n"
                       "@save \"" + saved.string() + "\"\n");
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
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

}  // namespace
}  // namespace tarvo::testing
