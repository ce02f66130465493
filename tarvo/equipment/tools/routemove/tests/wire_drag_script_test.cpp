// KX_WELBOW_DRAGMOVE as a user reaches it: hostcad with Tarvo.arx, a double click with Alt on a
// wiring hop arc ($PAW 1) between two wires queues the command, which takes the clicked fitting
// and runs its drag; the drag is cancelled and the saved drawing keeps every part, audited by an
// independent reader.
#include "route_drawing_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Runs the drag command from end to end in a separate host process. The test builds a small route
// in memory, writes it as DXF, lets a script click, move and cancel, and then reads the saved
// result back. Handles taken while building identify the same parts in the saved file, so the
// order build, write, run, read must be kept.
class WireDragScriptTest : public RouteDrawingTest {};

TEST_F(WireDragScriptTest, AltDoubleClickOnAWiringHopArcRunsTheDrag)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-H";
    spec.at = {200, 100, 0};
    // Placed at (200, 100), these marks come to (150, 100) and (250, 100), exactly where the two
    // wires end.
    spec.connectMarks = {{-50, 0, 0}, {50, 0, 0}};
    spec.linkKind = 3;
    spec.attributes = {{L"S501", L"E1"}, {L"$PAW", L"1"}};
    const host::ObjectId hop = builder->Place(spec);
    {
        auto reference = host::OpenForRead<host::BlockReference>(hop);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // A half circle of radius 50 about the insertion point puts the crown at (200, 150), the
        // point the script double-clicks.
        ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Arc>(
            host::Point3d{0, 0, 0}, host::Vector3d(0, 0, 1), 50.0, 0.0, 3.14159265)));
    }
    const host::ObjectId left = builder->Piece(L"RT-W", {50, 100, 0}, {150, 100, 0}, 3);
    const host::ObjectId right = builder->Piece(L"RT-W", {250, 100, 0}, {350, 100, 0}, 3);
    // The command gives up with an error when the fitting belongs to no route group, so the three
    // parts are grouped here.
    builder->Group(L"*", {left, hop, right}, false);
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));

    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON\n");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    // The input stays outside this directory, so the audit of it at the end does not take in
    // in.dxf.
    fs::create_directories(Root() / "out");
    // The move makes the drag run a preview step before Esc ends it, so the cancel has hidden
    // parts to bring back.
    WriteBytes(Root() / "job.scr",
               "KX_MAIN_AWAKU\n@dblclick 200,150 alt\n@move 200,180\n@esc\n");
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // This is the drag's own prompt, so finding it shows that the command got past choosing the
    // fitting and its group.
    EXPECT_NE(run.out.find("配線引き摺り移動"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_WELBOW_DRAGMOVE is not available yet"), std::string::npos);
    EXPECT_EQ(run.out.find("ｵﾌﾞｼﾞｪｸﾄを選択"), std::string::npos)
        << "the clicked fitting is taken, no pick is asked for\n" << run.out;

    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    for (host::ObjectId id : {hop, left, right}) {
        auto found = read->db.IdFromHandle(id.GetHandle());
        ASSERT_TRUE(found) << "the cancelled drag keeps every part";
        auto entity = host::OpenForRead<host::Entity>(*found);
        ASSERT_TRUE(entity);
        // The fitting and its legs are hidden during the drag; a part left hidden after the cancel
        // would still be in the file, so visibility is checked apart from existence.
        EXPECT_TRUE(entity->IsVisible());
    }
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
