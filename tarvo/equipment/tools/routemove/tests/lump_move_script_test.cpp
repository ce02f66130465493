// KX_LUMP_MOVE as a user runs it: hostcad with Tarvo.arx on a drawing of a pump between two duct
// pieces that end at fixed elbows; the pump and its pieces are window-selected and moved by
// (1000, 0). The saved drawing is read back, audited by an independent reader and pictured.
#include "route_drawing_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// World positions of the reference's marks on the connection layer.
std::vector<host::Point3d> ConnectionPointsOf(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return points;
    // The marks are stored in block coordinates; the transform is needed to compare them with
    // drawing positions.
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (host::ObjectId member : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(member);
            point && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            points.push_back(toWorld * point->Position());
    return points;
}

// The tolerance of 0.1 absorbs differences from the trip through the DXF text, yet is far too
// small to confuse points such as 950 and 1050.
bool HasPointNear(const std::vector<host::Point3d>& points, const host::Point3d& p)
{
    for (const host::Point3d& q : points)
        if (q.DistanceTo(p) < 0.1)
            return true;
    return false;
}

class LumpMoveScriptTest : public RouteDrawingTest {};

// Covers the full path through the real program. The pump's ends go from -50 and 50 to 950 and
// 1050 while the elbows hold the outer ends, so the left piece grows from 2950 to 3950 and the
// right one shrinks to 1950.
TEST_F(LumpMoveScriptTest, APumpWithTwoDuctPiecesMovesAndThePiecesStretchToIt)
{
    host::ObjectId pump, right, left, rightElbow, leftElbow;
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        // The pieces below start exactly on these two marks, which is what makes them meet the
        // pump.
        spec.connectMarks = {{-50, 0, 0}, {50, 0, 0}};
        spec.codeLayerLines = {{L"0", {0, 40, 0}}};
        spec.linkKind = 0;
        pump = builder->Place(spec);
    }
    right = builder->Piece(L"RT-D", {50, 0, 0}, {3000, 0, 0}, 2, {{L"S304", L"2950"}});
    left = builder->Piece(L"RT-D", {-50, 0, 0}, {-3000, 0, 0}, 2, {{L"S304", L"2950"}});
    rightElbow = builder->PartAt(L"RBL-E", {3000, 0, 0}, {{3000, 0, 0}, {3000, 300, 0}}, 2);
    leftElbow = builder->PartAt(L"RBL-E", {-3000, 0, 0}, {{-3000, 0, 0}, {-3000, 300, 0}}, 2);
    // The pieces find their neighbours through the route group, so the elbows belong to it
    // although they are not selected.
    builder->Group(L"*", {left, pump, right, rightElbow, leftElbow}, false);
    // Object ids hold only inside one open database; the handle is written to the file and
    // identifies the pump in the saved drawing.
    const std::wstring pumpHandle = pump.GetHandle().ToText();
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));

    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON\n");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    fs::create_directories(Root() / "out");
    // The window holds the pump and both pieces but not the elbows (they reach up to y 300).
    WriteBytes(Root() / "job.scr",
               "KX_LUMP_MOVE\n@window -3001,-100 3001,100\n\n0,0\n1000,0\n"
               "@picture window -3500,-1000 4500,1000 \"" +
                   (Root() / "out" / "moved.png").string() + "\"\n");
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    // Everything below reads what the run wrote, so the test stops here when the program fails,
    // with its output in the message.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    host::Document* saved = host::DocumentManager::Get().Adopt(std::move(read->db));
    host::SetWorkingDatabase(&saved->GetDatabase());
    std::map<std::wstring, host::ObjectId> byHandle;
    std::vector<host::ObjectId> pieces, elbows;
    auto model = host::OpenForRead<host::BlockRecord>(saved->GetDatabase().ModelSpaceId());
    host::ObjectId movedPump;
    for (host::ObjectId id : model->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // Hidden references do not count, so only what a user would see is sorted below.
        if (!reference || !reference->IsVisible())
            continue;
        const std::vector<host::Point3d> points = ConnectionPointsOf(id);
        // The pump is known by its handle and each elbow by its mark at y 300, where no piece has
        // an end. Every other visible block counts as a piece, so a leftover copy would raise the
        // number and fail the check for two.
        if (id.GetHandle().ToText() == pumpHandle)
            movedPump = id;
        else if (points.size() == 2 && HasPointNear(points, {3000, 300, 0}))
            elbows.push_back(id);
        else if (points.size() == 2 && HasPointNear(points, {-3000, 300, 0}))
            elbows.push_back(id);
        else
            pieces.push_back(id);
    }
    // Closes the model space that was held open during the loop.
    model = {};
    ASSERT_FALSE(movedPump.IsNull()) << run.out;
    const std::vector<host::Point3d> pumpPoints = ConnectionPointsOf(movedPump);
    ASSERT_EQ(pumpPoints.size(), 2u);
    EXPECT_TRUE(HasPointNear(pumpPoints, {950, 0, 0}));
    EXPECT_TRUE(HasPointNear(pumpPoints, {1050, 0, 0}));
    EXPECT_EQ(elbows.size(), 2u) << "the elbows stay";
    ASSERT_EQ(pieces.size(), 2u) << run.out;
    int stretched = 0;
    for (host::ObjectId piece : pieces) {
        const std::vector<host::Point3d> ends = ConnectionPointsOf(piece);
        // Which end comes first is left open, since a stretched piece may number its ends either
        // way.
        if ((HasPointNear(ends, {1050, 0, 0}) && HasPointNear(ends, {3000, 0, 0})) ||
            (HasPointNear(ends, {950, 0, 0}) && HasPointNear(ends, {-3000, 0, 0})))
            ++stretched;
    }
    EXPECT_EQ(stretched, 2) << "each piece runs from the pump to its elbow";

    ASSERT_TRUE(fs::exists(Root() / "out" / "moved.png")) << run.out;
    // The size limit tells a real picture from an empty or broken-off file.
    EXPECT_GT(fs::file_size(Root() / "out" / "moved.png"), 1000u);
    // The audit script reads the whole output folder on its own, and its text is shown when it
    // returns anything but 0.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
