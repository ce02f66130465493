// The toolbox's look-ups: layers and styles by name in any case, a polyline's area, the single
// pick-first object, a text's width, pieces' connection points and ends, the sort by key, and a
// DXF file brought in at the drawing's scale.
#include "AddIn/KxKXCAL/toolbox/drawing_queries.h"

#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "AddIn/KxKXCAL/tests/probe_main_plugin.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/keyed_sort.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/dxf/dxf_file.h"

namespace {

using kxcal_test::CalDrawingFixture;
using CalToolboxTest = CalDrawingFixture;

TEST_F(CalToolboxTest, LayersAndStylesAreFoundInAnyCaseAndLayersMadeOnce)
{
    host::ObjectId made, found, style;
    ASSERT_TRUE(CalComn_GetOrCreateLayer(L"_KX_Calc", made));
    // Each look-up spells the name in another case than the one the layer was made with, and all
    // must lead to the same id.
    EXPECT_TRUE(CalComn_FindLayer(L"_kx_calc", found));
    EXPECT_EQ(found, made);
    EXPECT_TRUE(CalComn_GetOrCreateLayer(L"_KX_CALC", found));
    EXPECT_EQ(found, made) << "not made twice";
    EXPECT_FALSE(CalComn_FindLayer(L"_KX_NONE", found));
    // The style is not made in this test, so the drawing must already bring it along.
    EXPECT_TRUE(CalComn_FindTextStyle(L"STANDARD", style));
    EXPECT_FALSE(CalComn_FindTextStyle(L"NO-SUCH", style));
}

TEST_F(CalToolboxTest, APieceGivesItsBlockPositionConnectionPointsAndEnds)
{
    // The line runs from 0 to 40 inside the block, and the block is inserted at (100, 200). The
    // two offsets differ, so block and drawing coordinates cannot be confused.
    const host::ObjectId piece = AddPiece(L"RT-9", {0, 0, 0}, {40, 0, 0}, {100, 200, 0});
    host::Point3d start, end, position;
    ASSERT_TRUE(CalComn_GetPieceEnds(piece, start, end));
    EXPECT_EQ(start.x, 0.0);
    EXPECT_EQ(end.x, 40.0) << "block coordinates";
    ASSERT_TRUE(CalComn_GetPieceEndsWorld(piece, start, end));
    // The end in the drawing is the insertion point plus the block coordinate: 100 + 40 = 140.
    EXPECT_EQ(end.x, 140.0);
    EXPECT_EQ(end.y, 200.0);
    std::vector<host::Point3d> points;
    ASSERT_TRUE(CalComn_GetConnectPoints(piece, points));
    ASSERT_EQ(points.size(), 2u);
    // The connection points come back in drawing coordinates, unlike the ends from
    // CalComn_GetPieceEnds.
    EXPECT_EQ(points[0].x, 100.0);
    host::ObjectIdList ids;
    ASSERT_TRUE(CalComn_GetConnectPointIds(piece, ids));
    ASSERT_EQ(ids.size(), 2u);
    host::Point3d world;
    // The ids name the point entities within the block, so the piece is passed along to place the
    // point in the drawing.
    EXPECT_EQ(CalComn_GetConnectPointWorld(piece, ids[1], world), 1);
    EXPECT_EQ(world.x, 140.0);
    EXPECT_EQ(CalComn_GetConnectPointWorld(piece, piece, world), 0) << "no point entity";
    ASSERT_TRUE(CalComn_GetBlockEntityIds(piece, ids));
    EXPECT_EQ(ids.size(), 3u) << "the line and the two points";
    ASSERT_TRUE(CalComn_GetBlockPosition(piece, position));
    EXPECT_EQ(position.y, 200.0);
}

TEST_F(CalToolboxTest, APieceWithOneConnectionPointGivesItTwiceAndNoneFails)
{
    // Start and end fall together at (5, 5), which leaves the piece a single connection point.
    const host::ObjectId one = AddPiece(L"KK-1", {5, 5, 0}, {5, 5, 0}, {0, 0, 0});
    // The outputs start at 9, so that a call which leaves them untouched is noticed.
    host::Point3d start{9, 9, 9}, end{9, 9, 9};
    ASSERT_TRUE(CalComn_GetPieceEnds(one, start, end));
    EXPECT_EQ(start.x, 5.0);
    EXPECT_EQ(end.x, 5.0);
    // A plain circle is no block reference, so it has neither connection points nor block
    // entities. The inner braces release the lock and the open space before the queries run.
    host::ObjectId circle;
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        circle = *space->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 3.0));
    }
    EXPECT_FALSE(CalComn_GetPieceEnds(circle, start, end));
    // On failure the earlier 5 must not survive, as a caller could take it for a real end.
    EXPECT_EQ(start.x, 0.0) << "both outputs zero";
    EXPECT_EQ(end.x, 0.0);
    host::ObjectIdList ids;
    EXPECT_FALSE(CalComn_GetBlockEntityIds(circle, ids));
}

TEST_F(CalToolboxTest, PolylineAreaPickFirstAndErase)
{
    auto outline = std::make_unique<host::Polyline>();
    for (const host::Point2d p : {host::Point2d{0, 0}, {10, 0}, {10, 5}, {0, 5}})
        (void)outline->AddVertexAt(outline->NumVerts(), p);
    (void)outline->SetClosed(true);
    std::unique_ptr<host::Entity> entity = std::move(outline);
    host::ObjectId id;
    ASSERT_EQ(CalComn_AppendToModelSpace(entity, id), 1);
    // The outline is 10 by 5, hence 50 in square drawing units, without conversion to metres.
    EXPECT_DOUBLE_EQ(CalComn_GetPolylineArea(id), 50.0);
    EXPECT_EQ(CalComn_GetPolylineArea(host::ObjectId{}), 0.0);
    host::ObjectIdList ids;
    EXPECT_EQ(CalComn_GetPickFirstOne(ids), 0);
    host::DocumentManager::Get().Current()->SetPickFirst({id});
    EXPECT_EQ(CalComn_GetPickFirstOne(ids), 1);
    EXPECT_EQ(ids, host::ObjectIdList{id});
    // The return value is the number of selected objects, and only exactly one is handed over. The
    // list still holds the entry from the call before, so callers must go by the return value.
    host::DocumentManager::Get().Current()->SetPickFirst({id, id});
    EXPECT_EQ(CalComn_GetPickFirstOne(ids), 2);
    EXPECT_EQ(ids.size(), 1u) << "nothing appended for two";
    // The selection is dropped before the object it names is erased.
    host::DocumentManager::Get().Current()->SetPickFirst({});
    EXPECT_EQ(CalComn_EraseObject(id), 1);
    // The call clears the caller's id, so erasing again meets a null id and returns 0 instead of
    // touching the erased object.
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(CalComn_EraseObject(id), 0);
}

TEST_F(CalToolboxTest, TheTextWidthGrowsWithTheWidthFactorAndNeedsAStyle)
{
    host::ObjectId style;
    ASSERT_TRUE(CalComn_FindTextStyle(L"Standard", style));
    double narrow = 0, wide = 0;
    ASSERT_TRUE(CalComn_GetTextWidth(style, L"300x200", 10.0, 0.5, narrow));
    ASSERT_TRUE(CalComn_GetTextWidth(style, L"300x200", 10.0, 1.0, wide));
    EXPECT_GT(narrow, 0.0);
    // The width is proportional to the factor, so 1.0 gives twice the width of 0.5. The tolerance
    // is relative, as the absolute width depends on the font.
    EXPECT_NEAR(wide, 2 * narrow, 1e-6 * wide);
    EXPECT_FALSE(CalComn_GetTextWidth(host::ObjectId{}, L"x", 10.0, 1.0, wide));
    // The variable still held the earlier width, so zero shows that a failure resets it.
    EXPECT_EQ(wide, 0.0);
}

TEST_F(CalToolboxTest, ABlockIsInsertedOnItsLayerAndAnEntityRedrawn)
{
    // The piece is only a source for a block definition that can be inserted a second time.
    const host::ObjectId piece = AddPiece(L"RT-5", {0, 0, 0}, {10, 0, 0}, {0, 0, 0});
    host::ObjectId block;
    ASSERT_TRUE(CalComn_GetBlockRecordId(piece, block));
    host::ObjectId placed;
    // The rotation is given in radians. The test does not create the layer named here itself.
    ASSERT_TRUE(CalComn_InsertBlock(block, 0.5, {30, 40, 0}, L"_KX_記号", placed));
    auto reference = host::OpenForRead<host::BlockReference>(placed);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->BlockRecordId(), block);
    EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.5);
    EXPECT_DOUBLE_EQ(reference->Position().y, 40.0);
    EXPECT_EQ(reference->Layer(), L"_KX_記号");
    // The read access is given up before the same entity is handed to the redraw.
    reference.Close();
    EXPECT_EQ(CalComn_RedrawEntity(placed), 1);
    EXPECT_EQ(CalComn_RedrawEntity(host::ObjectId{}), 0);
}

TEST(CalComnSortByKey, SortsAscendingByKeyIntoAnEmptiedDestination)
{
    // The values 10, 20 and 30 mark the expected order of the keys -1.0, 2.0 and 3.5, so a key
    // separated from its value would show.
    const std::vector<CalKeyedValue> source = {{3.5, 30}, {-1.0, 10}, {2.0, 20}};
    // The leftover entry has the largest key and would end up last if the destination were not
    // emptied.
    std::vector<CalKeyedValue> sorted = {{9.0, 99}};
    EXPECT_EQ(CalComn_SortByKey(source, sorted), 1);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].value, 10u);
    EXPECT_EQ(sorted[1].value, 20u);
    EXPECT_EQ(sorted[2].value, 30u);
}

TEST_F(CalToolboxTest, ADxfFileComesInScaledByTheDrawingScaleOverTheDivisor)
{
    kxcal_test::ProbeMainPlugIn probe;
    ASSERT_TRUE(probe.Load(L"", 50.0));
    const auto file = Folder() / "symbol.dxf";
    {
        // The symbol is built in a database of its own, so nothing of it is in the test drawing
        // before the insert.
        host::Database source = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
        (void)space->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{10, 0, 0}, host::Vector3d(0, 0, 1), 2.0));
        // Model space is closed first, so that the database is not open for writing while it is
        // written out.
        space.Close();
        ASSERT_TRUE(host::dxf::Write(source, file));
    }
    // The drawing already holds a piece, so a call that returned all of model space would give
    // more than one id.
    AddPiece(L"RT-1", {0, 0, 0}, {10, 0, 0}, {0, 0, 0});
    host::ObjectIdList ids = {host::ObjectId{}};
    // The factor is the drawing scale over the divisor: 50 / 100 = 0.5. It applies to position and
    // size alike, so the centre moves from 10 to 5 and the radius goes from 2 to 1.
    EXPECT_EQ(CalComn_InsertDxf(file, 100.0, ids), 1);
    ASSERT_EQ(ids.size(), 1u) << "only the entities the insert made";
    auto circle = host::OpenForRead<host::Circle>(ids.front());
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->Center().x, 5.0);
    EXPECT_DOUBLE_EQ(circle->Radius(), 1.0);
    // A missing file also returns 1, so the emptied id list is what tells a caller that nothing
    // came in.
    EXPECT_EQ(CalComn_InsertDxf(Folder() / "missing.dxf", 100.0, ids), 1);
    EXPECT_TRUE(ids.empty());
}

}  // namespace
