// KX_REJOB5 and KX_KIKI_CIRCUMFERENCE as a user runs them: hostcad loading the plug-in as built
// opens a small pipe drawing, each command asks for its picks, and the saved drawing holds the
// new bend radius and the moved equipment with its stretched piece.
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/drawing_job.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tarvo/routeedit/tests/bend_radius_parts.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Builds a small drawing in memory, writes it out as in.dxf, runs one command on it through a
// script of picks and inputs, and checks the saved out/after.dxf. The run works on the file, so
// the objects held by the test stay as built and the results have to be looked up in the database
// read back. Saved makes that link through the handles. Each test checks the exit code and the
// prompts before it opens the result.
class ReworkJobTest : public RouteDrawingTest {
protected:
    host::test::HostcadRun RunOnDrawing(const std::string& script)
    {
        if (!host::dxf::Write(Db(), Root() / "in.dxf"))
            return {};
        fs::create_directories(Root() / "out");
        return RunJobOnDrawing(Root(), script);
    }
    // Finds the saved counterpart of an object of the test's drawing. An object id belongs to its
    // own database, while the handle is kept in the file, so the handle is the key. Empty when the
    // object is not in the saved drawing.
    static std::optional<host::ObjectId> Saved(const host::Database& db, host::ObjectId before)
    {
        const std::optional<host::Handle> handle =
            host::Handle::FromText(before.GetHandle().ToText());
        if (!handle)
            return std::nullopt;
        const auto id = db.IdFromHandle(*handle);
        if (!id)
            return std::nullopt;
        return *id;
    }
};

TEST_F(ReworkJobTest, TheLoadedPlugInChangesThePickedBendsRadius)
{
    UseSettingsText("", "RSIZE_MODIFY=ON");
    pipe::testing::PipeRouteBuilder pipes(Db());
    const host::ObjectId p1 = pipes.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    // Placed as a programmed elbow of radius 31, so the 150 looked for at the end differs from the
    // starting value.
    const host::ObjectId elbow =
        PlaceTestElbow(pipes, {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, true);
    const host::ObjectId p2 = pipes.Pipe({1000, 50, 0}, {1000, 1000, 0}, L"1000");
    (void)pipes.Group(L"RTGR00001", {p1, elbow, p2});
    // The elbow's line runs from (1000, 0) to (975, 25); the pick is its midpoint.
    const host::test::HostcadRun run = RunOnDrawing(
        "KX_REJOB5\n@pick 987.5,12.5"
        "\n@ui #10020 10037 set \"150\"\n@ui #10020 10021 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("曲がり(R)を選択："), std::string::npos) << run.out;
    auto saved = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(saved);
    const std::optional<host::ObjectId> id = Saved(saved->db, elbow);
    ASSERT_TRUE(id);
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(*id))
        block = reference->ReferencedBlockId();
    // The radius is in the data of the block, not of the reference. A missing list counts as
    // empty, so the search below fails with a message.
    const host::StringList rows =
        hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{});
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::wstring(L"R2:150.000000")), rows.end())
        << host::ToUtf8(host::Join(rows, L" "));
}

TEST_F(ReworkJobTest, TheLoadedPlugInMovesEquipmentAlongItsRoute)
{
    UseSettingsText("");
    pipe::testing::PipeRouteBuilder pipes(Db());
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-PUMP";
    spec.connectMarks = {{0, 0, 0}};
    // A line from the pump's origin to (-200, -200), which the pick at (-100, -100) hits in the
    // middle.
    spec.codeLayerLines = {{L"0", {-200, -200, 0}}};
    spec.linkKind = 1;
    const host::ObjectId pump = builder->Place(spec);
    const host::ObjectId piece = pipes.Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    (void)pipes.Group(L"RTGR00001", {pump, piece});
    // The second pick lies on the pipe and gives the direction; the two points then give a move of
    // 300 along it.
    const host::test::HostcadRun run =
        RunOnDrawing("KX_KIKI_CIRCUMFERENCE\n@pick -100,-100\n@pick 500,0\n0,0\n300,0\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    for (const char* prompt :
         {"機器を選択:", "移動方向を示す経路を選択:", "機器の基準点を指示:", "機器の移動先を指示:"})
        EXPECT_NE(run.out.find(prompt), std::string::npos) << prompt << "\n" << run.out;
    auto saved = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(saved);
    const std::optional<host::ObjectId> movedPump = Saved(saved->db, pump);
    const std::optional<host::ObjectId> stretched = Saved(saved->db, piece);
    ASSERT_TRUE(movedPump && stretched);
    const host::Point3d at = InsertionPointOf(*movedPump);
    EXPECT_NEAR(at.x, 300, 1e-6);
    EXPECT_NEAR(at.y, 0, 1e-6);
    const std::vector<host::Point3d> ends = ConnectPointsOf(*stretched);
    ASSERT_GE(ends.size(), 2u);
    // The end at the pump follows it from 0 to 300 and the far end stays, so the pipe is now 700
    // long.
    EXPECT_NEAR(ends[0].x, 300, 1e-6);
    EXPECT_NEAR(ends[1].x, 1000, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
