// The capacity table's block: frame, lines and texts where the layout puts them, and the row's
// circuit figure moved into its number cell on the frame layer.
#include "AddIn/KXEC/figures/figure_blocks.h"
#include "AddIn/KXEC/table/capacity_table_block.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace kxec {
namespace {

// The row is handed over ready-made, with its total of 220 and count of 3, so only the drawing is
// under test. Expected positions are taken from the layout instead of fixed numbers, because the
// column widths depend on how the host measures the text style.
TEST(CapacityTableBlock, OneRowWithItsFigureTotalAndLines)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const std::vector<CapacityRow> rows = {{L"1-1", L"照明", L"A", L"100", 220.0, 3}};
    host::ObjectIdList figure;
    const auto path = std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                      std::filesystem::u8path("回路200.dxf");
    // The figure has to be in model space before the table is drawn, as drawing moves these
    // entities into the block. The ids collected here are the ones passed on as the row's list.
    ASSERT_TRUE(InsertFigure(host::PathArg(path).Text(), 100.0, figure));
    const CapacityLayout layout =
        LayOutTable(TableSettings{}, 100.0, rows, &CurrentStyleTextWidth);
    EXPECT_GT(layout.c1, 0.0);
    const host::ObjectId block = DrawCapacityTable(rows, {figure}, layout);
    ASSERT_FALSE(block.IsNull());

    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block)) {
        members = record->EntityIds();
        // Table coordinates run upwards from the bottom edge at y = 0, so a base point at the
        // top-left corner has y equal to the full height.
        EXPECT_DOUBLE_EQ(record->Origin().y, layout.height);
    }
    // Keyed by the text itself, with the alignment point as value, so that a cell can be looked up
    // by what it says.
    std::map<std::wstring, host::Point3d> texts;
    std::vector<double> rowLines;
    std::size_t onFrameLayer = 0;
    double figureWidth = 0;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        if (auto* text = dynamic_cast<const host::Text*>(&*entity)) {
            EXPECT_EQ(text->Layer(), KXTABLE_TEXTLAYER);
            texts[text->TextString()] = text->AlignmentPoint();
            continue;
        }
        EXPECT_EQ(entity->Layer(), KXTABLE_LAYER);
        ++onFrameLayer;
        if (auto* line = dynamic_cast<const host::Line*>(&*entity)) {
            // Horizontal lines are the row lines. Column lines are vertical and enter only the
            // frame-layer count.
            if (line->Start().y == line->End().y)
                rowLines.push_back(line->Start().y);
        } else if (id == members.front()) {
            // The figure is moved in first, the frame drawn after it.
            auto extents = entity->GeomExtents();
            if (extents)
                figureWidth = extents->Max().x - extents->Min().x;
        }
    }
    EXPECT_DOUBLE_EQ(layout.height, 2 * layout.rowHeight);
    // The line between header and row lies one row height below the top. With a row height of 400
    // the table is 800 high, the line is at 400 and the row's texts are centred at 200.
    EXPECT_EQ(rowLines, (std::vector<double>{layout.height - layout.rowHeight}));
    ASSERT_TRUE(texts.contains(L"220ＶＡ"));
    EXPECT_DOUBLE_EQ(texts[L"220ＶＡ"].y, layout.rowHeight / 2);
    // The number is aligned on the middle of its column, which starts at x = 0 and is c0 wide.
    EXPECT_DOUBLE_EQ(texts[L"1-1"].x, layout.c0 / 2);
    EXPECT_TRUE(texts.contains(L"回路番号") && texts.contains(L"照明"));
    EXPECT_NEAR(figureWidth, 900.0, 1e-6);
    // Texts leave the loop before the counter, so the sum covers everything that is not a text. A
    // figure entity left out of the block would make it too small.
    EXPECT_EQ(onFrameLayer, 1u + 3u + 1u + figure.size());  // frame, columns, row line, figure
}

}  // namespace
}  // namespace kxec
