// The equipment-placement sample drawing worked as a user works it in hostcad with Tarvo.arx: the
// example job (the pump moved onto pipe A, pipe B joined to it, a valve placed on A) saved and
// read back.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "kxcomn/data/route/connected_parts.h"

#include "host/db/group.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tarvo::testing {
namespace {

// The piece whose two ends are from and to, either way round; null when there is none.
host::ObjectId PieceBetween(const std::vector<host::ObjectId>& pieces, host::Point3d from,
                            host::Point3d to)
{
    for (const host::ObjectId piece : pieces) {
        std::vector<host::Point3d> ends;
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
        if (ends.size() == 2 &&
            ((ends[0].DistanceTo(from) < 0.1 && ends[1].DistanceTo(to) < 0.1) ||
             (ends[0].DistanceTo(to) < 0.1 && ends[1].DistanceTo(from) < 0.1)))
            return piece;
    }
    return {};
}

class EquipmentPlaceJobTest : public PlacementScriptFixture {
protected:
    // The script run in hostcad on the copy of the installation (the example opens the drawing).
    host::test::HostcadRun RunOnDrawing(const std::string& script, const fs::path& out)
    {
        fs::create_directories(out);
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--load", KX_TARVO_MODULE_PATH, "--script",
             (Root() / "root" / "job.scr").string(), "--save-as", (out / "route.dxf").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    static std::string ExampleScript()
    {
        std::ifstream in(fs::path(KX_SOURCE_ROOT) / "examples" / "equipment_place.scr",
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The example's drawing read back: from the pump, the parts of its route group that meet it are
// the pieces of A on either side of it (the valve cut the left one again) and B joined to it.
TEST_F(EquipmentPlaceJobTest, TheMovedPumpMeetsThePiecesOfARunAfterReloading)
{
    const std::string script = ExampleScript();
    ASSERT_FALSE(script.empty());
    const fs::path out = Out("example");
    const auto run = RunOnDrawing(script, out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("部品配置位置"), std::string::npos) << run.out;

    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
    const std::vector<host::ObjectId> pumps = Named(parts, L"KK");
    const std::vector<host::ObjectId> pieces = Named(parts, L"RT");
    ASSERT_EQ(pumps.size(), 1u) << run.out;
    ASSERT_EQ(pieces.size(), 4u) << run.out;
    EXPECT_FALSE(PieceBetween(pieces, {0, 0, 0}, {950, 0, 0}).IsNull()) << "left of the valve";
    const host::ObjectId left = PieceBetween(pieces, {1050, 0, 0}, {2700, 0, 0});
    const host::ObjectId right = PieceBetween(pieces, {3300, 0, 0}, {6000, 0, 0});
    const host::ObjectId b = PieceBetween(pieces, {8000, -3000, 0}, {8000, -800, 0});
    ASSERT_FALSE(left.IsNull());
    ASSERT_FALSE(right.IsNull());
    ASSERT_FALSE(b.IsNull());

    const host::ObjectIdList groups = host::GroupsOf(pumps.front());
    ASSERT_EQ(groups.size(), 1u);
    host::ObjectIdList met;
    int count = 0;
    ASSERT_EQ(RootComn_GetConnectBlock3(groups.front(), pumps.front(), met, &count, 1, 0), 0);
    std::sort(met.begin(), met.end());
    host::ObjectIdList expected{left, right, b};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(met, expected);
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace tarvo::testing
