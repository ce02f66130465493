// The circuit figures of the sample data brought into a drawing, moved into an anonymous block
// on the frame layer, and an unplaced block taken out again.
#include "AddIn/KXEC/figures/figure_blocks.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kxec {
namespace {

namespace fs = std::filesystem;

// Brings sample figures into a fresh drawing and follows them through InsertFigure, MoveToBlock
// and EraseBlockDefinition. The helpers build the path of a sample file, measure an entity's width
// and look up a layer. InsertFigure fills a list of ids, and the second test hands that list on to
// the move, then compares the erased sources with the members of the block. Both tests read the
// sample data under KX_SOURCE_ROOT, so they depend on the size of those drawings.
std::wstring SampleFigure(const char* name)
{
    // The name is taken as UTF-8 explicitly, because a plain narrow string would be read in the
    // platform's own encoding and the Japanese file names could be lost.
    const fs::path path = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / fs::u8path(name);
    return host::PathArg(path).Text();
}

// Gives -1 when the entity cannot be opened or has no extents; no real width is negative, so the
// comparison fails instead of passing by chance.
double WidthOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    auto extents = entity->GeomExtents();
    return extents ? extents->Max().x - extents->Min().x : -1;
}

bool HasLayer(host::Database& db, const wchar_t* name)
{
    auto layers = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    return layers && layers->Has(name);
}

TEST(FigureBlocks, AFigureComesInAtScaleTimesNineTenthsWithItsLayers)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    host::ObjectIdList ids;
    ASSERT_TRUE(InsertFigure(SampleFigure("回路200.dxf"), 100.0, ids));
    ASSERT_EQ(ids.size(), 1u);
    // Scale 100 times 0.9 is 90, so a width of 900 corresponds to a figure 10 units wide in its
    // file.
    EXPECT_NEAR(WidthOf(ids[0]), 900.0, 1e-6);
    EXPECT_TRUE(HasLayer(drawing.Db(), L"回路図形"));

    host::ObjectIdList none;
    // A file that does not exist is reported by the result and leaves the list of ids empty.
    EXPECT_FALSE(InsertFigure(SampleFigure("no_such_figure.dxf"), 100.0, none));
    EXPECT_TRUE(none.empty());
}

TEST(FigureBlocks, MovedFiguresSitOnTheFrameLayerInTheBlockAndLeaveModelSpace)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    host::ObjectIdList ids;
    ASSERT_TRUE(InsertFigure(SampleFigure("回路100.dxf"), 100.0, ids));
    ASSERT_FALSE(ids.empty());
    const host::ObjectId block = NewAnonymousBlock({0, 800, 0});
    ASSERT_FALSE(block.IsNull());
    EXPECT_EQ(MoveToBlock(block, ids, KXTABLE_LAYER, host::Vector3d{100, 200, 0}), ids.size());
    for (const host::ObjectId id : ids) {
        // The sources are erased by now, so they are opened with the flag that admits erased
        // objects.
        auto source = host::OpenForRead<host::Entity>(id, true);
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->IsErased());
    }
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    // Checked with ASSERT because members[0] is read next.
    ASSERT_EQ(members.size(), ids.size());
    auto moved = host::OpenForRead<host::Entity>(members[0]);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Layer(), KXTABLE_LAYER);
    EXPECT_EQ(moved->ColorIndex(), 256);
    auto extents = moved->GeomExtents();
    ASSERT_TRUE(extents);
    // The centre of the first member lies on the vector given to MoveToBlock, (100, 200).
    EXPECT_NEAR((extents->Min().x + extents->Max().x) / 2, 100.0, 1e-6);
    EXPECT_NEAR((extents->Min().y + extents->Max().y) / 2, 200.0, 1e-6);

    EraseBlockDefinition(block);
    auto erased = host::OpenForRead<host::BlockRecord>(block, true);
    // Two outcomes pass: the record can no longer be opened, or it opens and says it is erased.
    EXPECT_TRUE(!erased || erased->IsErased());
}

}  // namespace
}  // namespace kxec
