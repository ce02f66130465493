// Route pieces under the host's STRETCH, TRIM and EXTEND as a user runs them: hostcad with the
// plug-in, the route-piece drawing and a script; the saved drawing is read back and audited by an
// independent reader, and pictured before and after.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <set>
#include <string>

namespace tarvo::testing {
namespace {

class RoutePiecesScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "AcadComJoint=ON,EX10D,10RI6");
        fs::copy_file(TestData() / "drawings" / "route_pieces.dxf", Root() / "in.dxf");
    }

    host::test::HostcadRun Run(const std::string& script, const std::string& picture,
                               bool save = true)
    {
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        std::vector<std::string> args{"--root",   Root().string(),
                                      "--open",   (Root() / "in.dxf").string(),
                                      "--load",   KX_TARVO_MODULE_PATH,
                                      "--script", (Root() / "job.scr").string(),
                                      "--render", (Root() / "out" / picture).string()};
        if (save) {
            args.push_back("--save-as");
            args.push_back((Root() / "out" / "after.dxf").string());
        }
        fs::create_directories(Root() / "out");
        return host::test::RunHostcad(args, Root() / "stderr.txt");
    }

    // The description describe_route_pieces.py gives of a saved drawing (read with ezdxf, an
    // independent reader), one fact a line.
    std::set<std::string> Describe(const fs::path& drawing)
    {
        const std::set<std::string> facts = host::test::DescribedFacts(
            TestData() / "drawings" / "describe_route_pieces.py", drawing,
            Root() / (drawing.stem().string() + ".txt"));
        EXPECT_FALSE(facts.empty());
        return facts;
    }

    // The name of the block the piece at y is inserted from.
    static std::string BlockOf(const std::set<std::string>& facts, int y)
    {
        const std::string prefix = "piece " + std::to_string(y) + " ";
        for (const std::string& fact : facts)
            if (fact.starts_with(prefix))
                return fact.substr(prefix.size(), fact.find(' ', prefix.size()) - prefix.size());
        return {};
    }
};

TEST_F(RoutePiecesScriptTest, StretchTrimAndExtendRebuildThePieces)
{
    const auto before = Run("", "before.png", false);
    ASSERT_EQ(before.exitCode, 0) << before.out << before.err;

    const auto run = Run(
        // the pipe and the cable rack over their right ends, 500 to the right
        "STRETCH\n@crossing 900,-50 1100,50\n\n0,0 500,0\n"
        "STRETCH\n@crossing 900,1950 1100,2050\n\n0,0 500,0\n"
        // the sloped pipe: refused, the command cancelled
        "STRETCH\n@crossing 900,3950 1100,4050\n\n"
        // the pipe with hide lines cut at the line x = 600, the short pipe extended to x = 1000
        "TRIM\n@pick 69\n\n@fence 800,5900 800,6100\n\n"
        "EXTEND\n@pick 76\n\n@fence 500,7900 500,8100\n\n",
        "after.png");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("勾配経路のストレッチはできません。"), std::string::npos) << run.out;

    const std::set<std::string> was = Describe(Root() / "in.dxf");
    const std::set<std::string> now = Describe(Root() / "out" / "after.dxf");

    struct Case {
        const char* name;
        int y;
        const char* length;  // S304
        const char* end;     // x of the far end; the near end stays at x = 0
        bool rebuilt;        // a new anonymous definition
        const char* axis;    // "centre" for the centre line kept, "line" for a plain piece's line
    };
    const Case cases[] = {
        {"stretched pipe", 0, "1500", "1500.000", true, "centre"},
        {"stretched cable rack", 2000, "1500", "1500.000", true, "centre"},
        {"refused sloped pipe", 4000, "1000", "1000.000", false, "centre"},
        {"trimmed pipe", 6000, "600", "600.000", true, "line"},
        {"extended pipe", 8000, "1000", "1000.000", true, "line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string y = std::to_string(c.y);
        const std::string block = BlockOf(now, c.y);
        EXPECT_TRUE(block.starts_with("*U")) << block;
        EXPECT_EQ(block != BlockOf(was, c.y), c.rebuilt);
        EXPECT_TRUE(now.contains("piece " + y + " " + block + " " + c.length));
        EXPECT_TRUE(now.contains("connect " + y + " 0.000 " + c.end));
        EXPECT_TRUE(now.contains("length " + y + " 0.000 " + c.end));
        EXPECT_TRUE(now.contains(std::string(c.axis) + " " + y + " 0.000 " + c.end));
    }
    // The trimmed pipe is redrawn by the pipe engine as a plain piece: the hide lines it had are
    // not part of it any more.
    EXPECT_TRUE(was.contains("hide 6000 0 2"));
    EXPECT_TRUE(now.contains("hide 6000 0 0"));
    // Nothing the explosions made is left: the five pieces and the two edge lines. The drawing's
    // locked layer 0 was unlocked by the set-up at load, as a program layer; the commands leave
    // it as they found it.
    EXPECT_TRUE(was.contains("layer0-locked 1"));
    EXPECT_TRUE(now.contains("entities 7"));
    EXPECT_TRUE(now.contains("layer0-locked 0"));

    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");

    const std::string beforePicture = ReadBytes(Root() / "out" / "before.png");
    const std::string afterPicture = ReadBytes(Root() / "out" / "after.png");
    EXPECT_GT(beforePicture.size(), 0u);
    EXPECT_GT(afterPicture.size(), 0u);
    EXPECT_NE(beforePicture, afterPicture) << "the pipes are drawn longer and shorter";
}

// A route piece picked at a point, not fenced, is exploded for the host and rebuilt the same way.
TEST_F(RoutePiecesScriptTest, PickedPiecesAreTrimmedAndExtendedAndRebuilt)
{
    const auto run = Run(
        // the pipe with hide lines picked right of the line x = 600, the short pipe near its end
        "TRIM\n@pick 69\n\n@pick 800,6000 20\n\n"
        "EXTEND\n@pick 76\n\n@pick 450,8000 20\n\n",
        "picked.png");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("does not work on this kind of object"), std::string::npos) << run.out;

    const std::set<std::string> was = Describe(Root() / "in.dxf");
    const std::set<std::string> now = Describe(Root() / "out" / "after.dxf");
    struct Case {
        const char* name;
        int y;
        const char* length;  // S304
        const char* end;     // x of the far end; the near end stays at x = 0
    };
    const Case cases[] = {
        {"trimmed pipe", 6000, "600", "600.000"},
        {"extended pipe", 8000, "1000", "1000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string y = std::to_string(c.y);
        const std::string block = BlockOf(now, c.y);
        EXPECT_TRUE(block.starts_with("*U")) << block;
        EXPECT_NE(block, BlockOf(was, c.y)) << "rebuilt as a definition of its own";
        EXPECT_TRUE(now.contains("piece " + y + " " + block + " " + c.length));
        EXPECT_TRUE(now.contains("connect " + y + " 0.000 " + c.end));
        EXPECT_TRUE(now.contains("line " + y + " 0.000 " + c.end)) << "redrawn as a plain piece";
    }
    EXPECT_TRUE(now.contains("entities 7")) << "nothing the explosions made is left";

    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
