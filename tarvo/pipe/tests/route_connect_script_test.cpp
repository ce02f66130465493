// The route connection as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: two parallel routes drawn from the pipe palette at 2500 and 3000, the palette's
// route-connection button pressed with R checked, both routes picked; the saved drawing holds
// the sloped connecting piece and a program joint elbow at each end, all in the routes' group.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvo::testing {
namespace {

class RouteConnectScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        // The sample settings with the route connection on.
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadAll(settings);
        const std::size_t at = text.find("RCONNECT=OFF");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 12, "RCONNECT=ON");
        WriteBytes(settings, text);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // What ezdxf reads of the saved drawing's route parts: one line per part in drawing order
    // (its height, whether it is a program part and whether its definition carries the program
    // parameters), then each group's size.
    std::string ListRouteParts(const fs::path& saved)
    {
        WriteBytes(Root() / "parts.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "def attr(e, key):\n"
                   "    rows = [v for c, v in e.get_xdata('KX_ATTR')] if e.has_xdata('KX_ATTR') else []\n"
                   "    return next((r.split('|')[1] for r in rows if r.startswith(key + '|')), '-')\n"
                   "for e in doc.modelspace():\n"
                   "    if not e.has_xdata('KX_LINK'):\n"
                   "        continue\n"
                   "    record = doc.blocks.get(e.dxf.name).block_record\n"
                   "    prog = record.has_xdata('KX_PROG_PARTS')\n"
                   "    rows = [v for c, v in record.get_xdata('KX_PROG_PARTS')] if prog else []\n"
                   "    keys = ','.join(r.split(':')[0] for r in rows[:7])\n"
                   "    print(attr(e, 'S401'), attr(e, 'PROG'), keys)\n"
                   "for name, group in doc.groups:\n"
                   "    print('group', len(list(group)))\n");
        const fs::path listed = Root() / "parts.txt";
        const std::string command = "/usr/bin/python3 '" + (Root() / "parts.py").string() + "' '" +
                                    saved.string() + "' > '" + listed.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
        return ReadAll(listed);
    }
};

TEST_F(RouteConnectScriptTest, TwoParallelRoutesAreJoinedByASlopedPieceAndTwoJointElbows)
{
    const fs::path saved = Root() / "connected.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 352 check 0\n"
            "@ui \"配管\" 358 set \"2500\"\n"
            "@ui \"配管\" 362 click\n0,0\n3000,0\n@esc\n"
            "@ui \"配管\" 358 set \"3000\"\n"
            "@ui \"配管\" 362 click\n4000,1000\n7000,1000\n@esc\n"
            "@ui \"配管\" 351 check 1\n"
            "@ui \"配管\" 241 click\n"
            "@pick 1500,0\n@pick 5500,1000\n"
            "@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("高さが違う配管を選択"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(saved)) << run.out << run.err;
    // The two joints (program elbows with the generator's seven numbers), the two routes
    // rebuilt to them and the connecting piece half-way up, all five in one group.
    const std::string joint = "1 D1,D2,L1,L2,B,R2,A2\n";
    EXPECT_EQ(ListRouteParts(saved), "2500 " + joint + "3000 " + joint +
                                         "2500 - \n3000 - \n2750.00 - \ngroup 5\n")
        << run.out;
}

}  // namespace
}  // namespace tarvo::testing
