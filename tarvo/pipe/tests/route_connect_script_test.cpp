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
    // What ezdxf reads of the saved drawing's program elbows: one line per elbow in drawing
    // order, its view and generator rows, or "empty" for a definition with no members.
    std::string ListJointElbows(const fs::path& saved)
    {
        WriteBytes(Root() / "joints.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace():\n"
                   "    if e.dxftype() != 'INSERT' or not e.has_xdata('KX_LINK'):\n"
                   "        continue\n"
                   "    block = doc.blocks.get(e.dxf.name)\n"
                   "    if not block.block_record.has_xdata('KX_PROG_PARTS'):\n"
                   "        continue\n"
                   "    rows = [v for c, v in block.block_record.get_xdata('KX_PROG_PARTS')]\n"
                   "    keep = [r for r in rows if r.startswith(('VsNo:', '複線PG:'))]\n"
                   "    print(' '.join(keep) if len(block) else 'empty')\n");
        const fs::path listed = Root() / "joints.txt";
        const std::string command = "/usr/bin/python3 '" + (Root() / "joints.py").string() +
                                    "' '" + saved.string() + "' > '" + listed.string() + "' 2>&1";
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

// The joint elbows of single-line routes are program elbows seen from the side: the low joint in
// view 7 or 11 and the high one in view 12 or 8, by the side the second route lies on. Each is
// drawn for its view (its definition holds members, its rows name the side generator and the
// view drawn) or the connection is refused with its reason; never an empty block.
TEST_F(RouteConnectScriptTest, SingleLineJointElbowsAreDrawnForTheSideViewsTheyAreSeenIn)
{
    struct Case {
        const char* what;
        const char* second;  // the second route's start and end
        const char* pick;    // a point on it
        const char* joints;  // per joint in drawing order: its generator row, its view row
    };
    const Case cases[] = {
        // Views 11 and 8, drawn folded as 5 and 2 of the side generator.
        {"the second route to the left", "4000,1000\n7000,1000\n", "5500,1000",
         "複線PG:LJD420X VsNo:5\n複線PG:LJD420X VsNo:2\n"},
        // Views 7 and 12, drawn as 1 and 6.
        {"the second route to the right", "4000,-1000\n7000,-1000\n", "5500,-1000",
         "複線PG:LJD420X VsNo:1\n複線PG:LJD420X VsNo:6\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path saved = Root() / "connected.dxf";
        fs::remove(saved);
        const host::test::HostcadRun run =
            Run(std::string("@key ESC\n"
                            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                            "@ui \"配管\" 352 check 0\n"
                            "@ui \"配管\" 358 set \"2500\"\n"
                            "@ui \"配管\" 362 click\n0,0\n3000,0\n@esc\n"
                            "@ui \"配管\" 358 set \"3000\"\n"
                            "@ui \"配管\" 362 click\n") +
                c.second + "@esc\n"
                "@ui \"配管\" 351 check 1\n"
                "@ui \"配管\" 241 click\n"
                "@pick 1500,0\n@pick " + c.pick + "\n"
                "@save \"" + saved.string() + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ASSERT_TRUE(fs::exists(saved)) << run.out << run.err;
        EXPECT_EQ(ListJointElbows(saved), c.joints) << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
