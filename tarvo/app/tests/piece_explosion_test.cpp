// Route pieces exploded for STRETCH: the members that take the piece's place in the selection,
// the outline each is stretched by, and the members that are dropped or left in place.
#include "tarvo/app/piece_explosion.h"

#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"
#include "tarvo/app/route_filter.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/editor/selection_filter.h"

#include <cmath>
#include <map>

namespace tarvo::testing {
namespace {

class PieceExplosionTest : public RouteDrawingTest {};

TEST_F(PieceExplosionTest, StretchOverOneEndOfAnAxisParallelPipe)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.codeLayerLines = {{KXCENTERLINE_LAYER, {1000, 0, 0}}, {L"FOREIGN", {1000, 0, 0}}};
    spec.linkKind = 1;
    const host::ObjectId piece = builder->Place(spec);
    ASSERT_FALSE(piece.IsNull());

    const std::vector<host::Point3d> window{
        {900, -50, 0}, {1100, -50, 0}, {1100, 50, 0}, {900, 50, 0}};
    CSSGetFilter filter;
    filter.commandName = L"STRETCH";
    filter.polygons = {window};
    filter.polygonSelections = {{piece}};
    std::vector<host::SelectionItem> batch{{piece, host::pick_method::kCrossing, 0, window}};
    host::SelectionService service(batch, L"", window);

    ExplodeRoutePieces(filter, {0}, {piece}, service);

    ASSERT_EQ(filter.pieceRecords.size(), 1u);
    const ExplodedPieceRecord& record = filter.pieceRecords[0];
    EXPECT_EQ(record.pieceId, piece);
    EXPECT_LT(record.basePoint.DistanceTo({0, 0, 0}), 1e-9);
    // Two connection marks, two length marks and the centre line; the foreign line is gone.
    EXPECT_EQ(record.handles.size(), 5u);
    std::map<std::wstring, int> layers;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    ASSERT_TRUE(model);
    for (const host::ObjectId id : model->EntityIds())
        if (auto e = host::OpenForRead<host::Entity>(id); e && id != piece)
            ++layers[e->Layer()];
    EXPECT_EQ(layers[L"FOREIGN"], 0);
    EXPECT_EQ(layers[L"0"], 1);  // the connection mark at the insertion point
    EXPECT_EQ(layers[KXCONECT_LAYER], 1);
    EXPECT_EQ(layers[KXLENGTH_LAYER], 2);
    EXPECT_EQ(layers[KXCENTERLINE_LAYER], 1);

    // Offered: the centre line and the two marks inside the window; the marks at the far end
    // are only recorded.
    ASSERT_EQ(batch.size(), 4u);
    bool sawLine = false;
    for (std::size_t i = 1; i < batch.size(); ++i) {
        SCOPED_TRACE(i);
        const host::SelectionItem& item = batch[i];
        EXPECT_EQ(item.method, host::pick_method::kCrossing);
        auto entity = host::OpenForRead<host::Entity>(item.entity);
        ASSERT_TRUE(entity);
        ASSERT_EQ(item.points.size(), 4u);
        if (dynamic_cast<const host::Line*>(entity.get())) {
            sawLine = true;
            // From the line's midpoint to 100 past the end in the window, 100 each side.
            const std::vector<host::Point3d> expected{
                {1100, 100, 0}, {500, 100, 0}, {500, -100, 0}, {1100, -100, 0}};
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_LT(item.points[k].DistanceTo(expected[k]), 1e-6) << k;
        } else {
            const auto* point = dynamic_cast<const host::PointEntity*>(entity.get());
            ASSERT_NE(point, nullptr);
            EXPECT_LT(point->Position().DistanceTo({1000, 0, 0}), 1e-6);
            const double r = 100.0 * std::cos(3.14159265358979323846 / 4);
            EXPECT_LT(item.points[0].DistanceTo({1000 + r, r, 0}), 1e-6);
            EXPECT_LT(item.points[2].DistanceTo({1000 - r, -r, 0}), 1e-6);
        }
    }
    EXPECT_TRUE(sawLine);
}

TEST_F(PieceExplosionTest, TrimJoinsTheHideLinesAndOffersOnlyTheOtherLines)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-002";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.codeLayerLines = {{KXCENTERLINE_LAYER, {1000, 0, 0}}};
    spec.linkKind = 1;
    const host::ObjectId piece = builder->Place(spec);
    ASSERT_FALSE(piece.IsNull());
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        ASSERT_TRUE(block);
        // Drawn so that the walk from the last member meets the line through the far end first.
        for (const double x : {0.0, 1000.0}) {
            auto line =
                std::make_unique<host::Line>(host::Point3d{x, -50, 0}, host::Point3d{x, 50, 0});
            ASSERT_TRUE(host::Succeeded(line->SetLayer(KXHIDE_LAYER)));
            ASSERT_TRUE(block->AppendEntity(std::move(line)));
        }
    }
    const std::vector<host::Point3d> fence{{500, -200, 0}, {500, 200, 0}};
    CSSGetFilter filter;
    filter.commandName = L"TRIM";
    filter.polygons = {fence};
    filter.polygonSelections = {{piece}};
    std::vector<host::SelectionItem> batch{{piece, host::pick_method::kFence, 0, fence}};
    host::SelectionService service(batch, L"", fence);

    ExplodeRoutePieces(filter, {0}, {piece}, service);

    ASSERT_EQ(filter.pieceRecords.size(), 1u);
    // Four marks, the centre line and the joined outline.
    EXPECT_EQ(filter.pieceRecords[0].handles.size(), 6u);
    int outlines = 0;
    int hideLines = 0;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    ASSERT_TRUE(model);
    for (const host::ObjectId id : model->EntityIds()) {
        auto e = host::OpenForRead<host::Entity>(id);
        if (!e || e->Layer() != KXHIDE_LAYER)
            continue;
        if (const auto* pl = dynamic_cast<const host::Polyline*>(e.get())) {
            ++outlines;
            EXPECT_TRUE(pl->IsClosed());
            EXPECT_TRUE(pl->PointAt(3));
            EXPECT_FALSE(pl->PointAt(4));
        } else if (dynamic_cast<const host::Line*>(e.get())) {
            ++hideLines;
        }
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(hideLines, 0);
    // Only the centre line is offered, by a fence round the selection's outline.
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[1].method, host::pick_method::kFence);
    auto offered = host::OpenForRead<host::Line>(batch[1].entity);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->Layer(), KXCENTERLINE_LAYER);
    EXPECT_EQ(batch[1].points.size(), 4u);
    // The rebuild waits for the host's next prompt; the selection outlines are released.
    EXPECT_TRUE(doc->HasPendingStrings());
    EXPECT_TRUE(filter.polygons.empty());
    EXPECT_TRUE(filter.polygonSelections.empty());
}

TEST_F(PieceExplosionTest, BrokenPieceIsExplodedFromADuplicateThatDoesNotRemain)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-003";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.codeLayerLines = {{KXCENTERLINE_LAYER, {1000, 0, 0}}, {KXPRIMARY_LAYER, {1000, 0, 0}}};
    spec.linkKind = 1;
    const host::ObjectId piece = builder->Place(spec);
    ASSERT_FALSE(piece.IsNull());
    auto references = [this] {
        int count = 0;
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                ++count;
        return count;
    };
    ASSERT_EQ(references(), 1);
    const std::vector<host::Point3d> window{
        {900, -50, 0}, {1100, -50, 0}, {1100, 50, 0}, {900, 50, 0}};
    CSSGetFilter filter;
    filter.commandName = L"STRETCH";
    filter.polygons = {window};
    filter.polygonSelections = {{piece}};
    std::vector<host::SelectionItem> batch{{piece, host::pick_method::kCrossing, 0, window}};
    host::SelectionService service(batch, L"", window);

    ExplodeRoutePieces(filter, {0}, {piece}, service);

    ASSERT_EQ(filter.pieceRecords.size(), 1u);
    // Two marks and the two program-layer lines, made from the duplicate.
    EXPECT_EQ(filter.pieceRecords[0].handles.size(), 4u);
    EXPECT_EQ(references(), 1);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)->IsErased());
}

}  // namespace
}  // namespace tarvo::testing
