// The drawing-scale change as a user starts it: hostcad with the plug-in and the wire-count add-in
// opens a 1:100 plan of data/scale (its pieces of equipment unconnected, or the plan with its
// pipes), a script makes "KX 1:50" the current annotation scale, and the saved drawing is
// described and audited by an independent reader (describe_scale_plan.py, ezdxf).
#include "tarvo_fixture.h"
#include "tarvo/common/routines/part_reads.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class ScaleChangeScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n");
        fs::copy(TestData() / "scale" / "Parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The program's annotation scale "KX 1:100" is 1:96 in this installation.
        WriteBytes(SystemDir() / "KxConfig.ini",
                   ReadBytes(SystemDir() / "KxConfig.ini") + "\n" +
                       ReadBytes(TestData() / "scale" / "KxConfig.ini"));
    }

    host::test::HostcadRun Run(const std::string& script, const char* plan = "scale_units.dxf")
    {
        fs::copy_file(TestData() / "scale" / plan, Root() / "in.dxf",
                      fs::copy_options::overwrite_existing);
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        fs::create_directories(Root() / "out");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_WIREMARK_MODULE_PATH, "--script",
             (Root() / "job.scr").string(), "--save-as", (Root() / "out" / "after.dxf").string(),
             "--render", (Root() / "out" / "after.png").string()},
            Root() / "stderr.txt");
    }

    // The connection points of every part of the saved drawing, by part name.
    std::multimap<std::wstring, std::vector<host::Point3d>> Joints(const fs::path& drawing)
    {
        std::multimap<std::wstring, std::vector<host::Point3d>> joints;
        auto read = host::dxf::Read(drawing);
        EXPECT_TRUE(read);
        if (!read)
            return joints;
        host::Document* opened = host::DocumentManager::Get().Adopt(std::move(read->db));
        host::SetWorkingDatabase(&opened->GetDatabase());
        auto model = host::OpenForRead<host::BlockRecord>(opened->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                joints.emplace(tarvo::PartNameOf(id), tarvo::ConnectPointsOf(id));
        return joints;
    }
    // Whether some part of the drawing but the named one has a connection point within 0.1 of
    // the point.
    static bool MetByOther(const std::multimap<std::wstring, std::vector<host::Point3d>>& joints,
                           const std::wstring& name, const host::Point3d& point)
    {
        for (const auto& [other, points] : joints)
            if (other != name)
                for (const host::Point3d& p : points)
                    if (p.DistanceTo(point) <= 0.1)
                        return true;
        return false;
    }

    std::set<std::string> Describe(const fs::path& drawing)
    {
        const fs::path text = Root() / "facts.txt";
        const std::string command =
            "/usr/bin/python3 " +
            host::test::ShellQuoted((TestData() / "scale" / "describe_scale_plan.py").string()) +
            " " + host::test::ShellQuoted(drawing.string()) + " > " +
            host::test::ShellQuoted(text.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::set<std::string> facts;
        std::istringstream lines(ReadBytes(text));
        for (std::string line; std::getline(lines, line);)
            facts.insert(line);
        return facts;
    }
};

TEST_F(ScaleChangeScriptTest, CurrentAnnotationScaleChangesTheDrawingScale)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXWT_CHANGESCALE2"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    const std::string expected[] = {
        "frame 50",
        // seven SSCL entries at 1:50: 80 x 0.01 x 50; its snap point (540,0) stays on the wall
        "part KK-FCU-1 scale 40 40 40 at 300 0",
        "symbol KK-FCU-1 circles 1 texts A-1",  // the 1:50 symbol, the drawing's text kept
        // two SSCL entries: 1 x 0.01 x 50, in place
        "part KK-FCU-2 scale 0.5 0.5 0.5 at 3000 0",
        "symbol KK-FCU-2 circles 1 texts A-1",
        // no KX_LINK, one connection point: 1.25 x 50 / 100, the sign kept
        "part MK scale 0.625 -0.625 0.625 at 0 -1500",
        "annoscale KX 1:100 1 96",  // from KxConfig.ini
        "annoscale KX 1:50 1 50",
        "current KX 1:50",
        "audit ok",
    };
    for (const std::string& fact : expected)
        EXPECT_TRUE(facts.count(fact)) << fact;
}

// The pipes at the units are handed to the route move, one re-join per connection: each ends
// on the connection point its unit has at the new scale, the free end of the left one stays.
TEST_F(ScaleChangeScriptTest, PipeGroupsAreRedrawnAndTheUnitsKeepTheirNewScale)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n", "scale_plan.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXWT_CHANGESCALE2"), std::string::npos) << run.out;
    // The first connection of the wall unit goes to the route move: its drag takes the unit's
    // new place without a pick being asked for.
    EXPECT_NE(run.out.find("経路編集[連動移動(WM)]:300.000000,0.000000"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    const std::string expected[] = {
        // the pipe runs of their own, redrawn single-line: one line each instead of two
        "lines RT-003 1",
        "lines RT-004 1",
        "lines RT-005 1",
        // a double-line route mark stays double-line
        "lines RTM-003 2",
        // the units end visible at their new scale, also where the route move took one along
        "part KK-FCU-1 scale 40 40 40 at 300 0",
        "part KK-FCU-2 scale 0.5 0.5 0.5 at 3000 0",
        "audit ok",
    };
    for (const std::string& fact : expected)
        EXPECT_TRUE(facts.count(fact)) << fact;

    // Three re-joins: both connections of the wall unit, the left one of the other unit.
    int rejoins = 0;
    for (std::size_t at = run.out.find("経路編集"); at != std::string::npos;
         at = run.out.find("経路編集", at + 1))
        ++rejoins;
    EXPECT_EQ(rejoins, 3) << run.out;
    const auto joints = Joints(Root() / "out" / "after.dxf");
    // KK-FCU-1 at 40: (300, 120) and (780, 120); KK-FCU-2 at 0.5: (3000, 1.5) and (3006, 1.5).
    const std::pair<const wchar_t*, host::Point3d> unitPoints[] = {
        {L"KK-FCU-1", {300, 120, 0}}, {L"KK-FCU-1", {780, 120, 0}}, {L"KK-FCU-2", {3000, 1.5, 0}}};
    for (const auto& [unit, point] : unitPoints)
        EXPECT_TRUE(MetByOther(joints, unit, point))
            << "no pipe ends at (" << point.x << ", " << point.y << ")";
    // Its free end is where it was: some part (the pipe itself) has a point there.
    EXPECT_TRUE(MetByOther(joints, L"", {-1500, 270, 0})) << "the left pipe's free end stays";
}

// A duct piece at the wall unit: the unit is rescaled and moved back onto its wall point, and the
// route move takes the unit from there to its new place with the piece following it.
TEST_F(ScaleChangeScriptTest, ADuctPieceAtARescaledUnitIsRejoinedByTheRouteMove)
{
    const auto run = Run("SETVAR\nCANNOSCALE\n\"KX 1:50\"\n", "scale_duct_unit.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    int rejoins = 0;
    for (std::size_t at = run.out.find("経路編集"); at != std::string::npos;
         at = run.out.find("経路編集", at + 1))
        ++rejoins;
    EXPECT_EQ(rejoins, 1) << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    const auto facts = Describe(Root() / "out" / "after.dxf");
    for (const char* fact : {"part KK-FCU-1 scale 40 40 40 at 300 0", "audit ok"})
        EXPECT_TRUE(facts.count(fact)) << fact;
    // The piece follows the unit's connection point from (1080, 270) to (780, 120); its free end
    // stays.
    const auto joints = Joints(Root() / "out" / "after.dxf");
    ASSERT_EQ(joints.count(L"RT-D03"), 1u);
    const std::vector<host::Point3d> ends = joints.find(L"RT-D03")->second;
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LE(ends[0].DistanceTo({780, 120, 0}), 0.1) << ends[0].x << ", " << ends[0].y;
    EXPECT_LE(ends[1].DistanceTo({2500, 270, 0}), 0.1) << ends[1].x << ", " << ends[1].y;
    EXPECT_TRUE(MetByOther(joints, L"RT-D03", ends[0])) << "the unit is met";
}

}  // namespace
}  // namespace tarvo::testing
