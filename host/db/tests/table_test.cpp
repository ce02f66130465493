// Tables: size, cells, merged cells, explosion into a grid and texts, and the ACAD_TABLE fields.
#include "host/db/entities/table.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/record_names.h"
#include "host/db/open.h"
#include "host/db/entities/mtext.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using test::ExpectPointNear;

// Builds small tables and compares their cells, exploded parts, DXF groups and anonymous block
// with values worked out by hand. The insertion point is the top-left corner: columns run towards
// +x, rows towards -y, and both count from 0. The constructor takes rows, columns, row height and
// column width in that order. Settings are made on cells first and then seen through Explode,
// which hands its parts to the caller, or through a round trip.
TEST(Table, KeepsCellsWhenResized)
{
    Table table(Point3d(0, 0, 0), 2, 2, 8.0, 20.0);
    ASSERT_EQ(table.SetTextString(0, 0, L"No."), Status::Ok);
    ASSERT_EQ(table.SetTextString(1, 1, L"PUMP"), Status::Ok);
    // Two rows are numbered 0 and 1, so row 2 is refused and the table does not grow to hold it.
    EXPECT_EQ(table.SetTextString(2, 0, L"x"), Status::InvalidInput);
    // Adds a row and drops a column in one call, so (0, 0) survives while (1, 1) is lost.
    ASSERT_EQ(table.SetSize(3, 1), Status::Ok);
    EXPECT_EQ(table.TextString(0, 0), L"No.");
    // Reading outside the grid gives an empty text, whereas writing there is an error.
    EXPECT_EQ(table.TextString(1, 1), L"");  // the column is gone
    EXPECT_EQ(table.TextString(2, 0), L"");
    EXPECT_DOUBLE_EQ(table.RowHeight(2), 8.0);
    EXPECT_EQ(table.SetSize(0, 1), Status::InvalidInput);
    EXPECT_EQ(table.SetRowHeight(0, 0.0), Status::InvalidInput);
}

TEST(Table, ExplodesIntoAGridAndCellTexts)
{
    Table table(Point3d(10, 50, 0), 2, 3, 5.0, 20.0);
    // The widths become 10, 20 and 20, which puts the right edge at 10 + 50 = 60 in the extents
    // below.
    ASSERT_EQ(table.SetColumnWidth(0, 10.0), Status::Ok);
    ASSERT_EQ(table.SetTextString(1, 0, L"A"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(table.Explode(parts), Status::Ok);
    int lines = 0;
    const MText* cell = nullptr;
    for (const auto& part : parts) {
        lines += Cast<Line>(part.get()) != nullptr;
        if (const auto* text = Cast<MText>(part.get()))
            cell = text;
    }
    // Two rows need 3 rules across and three columns need 4 down; with nothing merged, each rule
    // is one line.
    EXPECT_EQ(lines, 3 + 4);
    ASSERT_NE(cell, nullptr);
    // x is 10 + 10 / 2 = 15, and y is 50 - 5 for row 0, less half of row 1: 42.5.
    ExpectPointNear(cell->Location(), Point3d(15, 42.5, 0));  // middle of row 1, column 0
    auto box = table.GeomExtents();
    ASSERT_TRUE(box);
    ExpectPointNear(box->Min(), Point3d(10, 40, 0));
    ExpectPointNear(box->Max(), Point3d(60, 50, 0));
}

TEST(Table, KeepsItsGridThroughDxf)
{
    Table table(Point3d(1, 2, 0), 2, 2, 6.0, 25.0);
    ASSERT_EQ(table.SetRowHeight(1, 9.0), Status::Ok);
    ASSERT_EQ(table.SetTextString(0, 1, L"FLOW"), Status::Ok);
    // The formatting code has to come back letter for letter, not interpreted or stripped.
    ASSERT_EQ(table.SetTextString(1, 0, L"{\\C1;12}"), Status::Ok);
    auto back = test::RoundTrip(table);
    EXPECT_EQ(back->NumRows(), 2);
    EXPECT_EQ(back->NumColumns(), 2);
    EXPECT_DOUBLE_EQ(back->RowHeight(1), 9.0);
    EXPECT_DOUBLE_EQ(back->ColumnWidth(0), 25.0);
    EXPECT_EQ(back->TextString(0, 1), L"FLOW");
    EXPECT_EQ(back->TextString(1, 0), L"{\\C1;12}");
    ExpectPointNear(back->Position(), Point3d(1, 2, 0));

    CodedList groups;
    table.AppendDxfFields(groups);
    for (CodedValue& g : groups) {
        // The first group 91 is the row count; the break leaves later groups alone, so the row
        // heights still describe two rows.
        if (g.code == 91) {
            g.value = std::int32_t{3};  // three rows but two heights
            break;
        }
    }
    Table refused;
    // A count that disagrees with the heights makes the whole record fail; the missing height is
    // not filled in.
    EXPECT_EQ(refused.ReadDxfFields(DxfRecord(groups)), Status::InvalidInput);
}

TEST(Table, MergesOnlyWholeFreeRangesOfTheGrid)
{
    Table table(Point3d(0, 0, 0), 4, 3, 5.0, 10.0);
    // A range is top row, left column, bottom row, right column, with both ends included: here
    // columns 0 and 1 of row 0.
    ASSERT_EQ(table.MergeCells({0, 0, 0, 1}), Status::Ok);
    const CellRange refused[] = {
        {1, 1, 1, 1},  // one cell
        {0, 1, 1, 1},  // overlaps the first
        {2, 0, 4, 0},  // past the last row
        {3, 0, 2, 0},  // reversed
    };
    for (const CellRange& range : refused)
        EXPECT_EQ(table.MergeCells(range), Status::InvalidInput) << range.topRow;
    // Asked at a covered cell, the table answers the whole range; a cell outside any merge answers
    // a range of itself alone.
    EXPECT_EQ(table.CellRangeOf(0, 1), (CellRange{0, 0, 0, 1}));
    EXPECT_EQ(table.CellRangeOf(2, 2), (CellRange{2, 2, 2, 2}));
    // A range the grid loses goes with it.
    ASSERT_EQ(table.MergeCells({1, 2, 3, 2}), Status::Ok);
    // With three rows the last is row 2, so the range reaching row 3 is dropped whole and not cut
    // down to rows 1 and 2.
    ASSERT_EQ(table.SetSize(3, 3), Status::Ok);
    EXPECT_EQ(table.MergedRanges(), (std::vector<CellRange>{{0, 0, 0, 1}}));
}

TEST(Table, ExplodesAMergedRangeAsOneCell)
{
    // Two rows of two columns 10 wide and 5 high, the top row merged.
    Table table(Point3d(0, 10, 0), 2, 2, 5.0, 10.0);
    ASSERT_EQ(table.MergeCells({0, 0, 0, 1}), Status::Ok);
    ASSERT_EQ(table.SetTextString(0, 0, L"NOZZLE"), Status::Ok);
    // This cell lies under the merged range, so its text is stored but must not come out of the
    // explosion.
    ASSERT_EQ(table.SetTextString(0, 1, L"hidden"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(table.Explode(parts), Status::Ok);
    std::vector<const Line*> lines;
    std::vector<const MText*> texts;
    for (const auto& part : parts) {
        if (const auto* line = Cast<Line>(part.get()))
            lines.push_back(line);
        if (const auto* text = Cast<MText>(part.get()))
            texts.push_back(text);
    }
    // Three whole rules across; the outer sides and, in row 1 only, the middle one.
    ASSERT_EQ(lines.size(), 3u + 3u);
    // Relies on the order of the parts: the three rules across come first, then the upright ones
    // from left to right, so index 4 is the one at x = 10.
    const Line* middle = lines[4];
    // The rule starts at y = 10 - 5 = 5, below the merged row, because it would otherwise cut
    // through the merged cell.
    ExpectPointNear(middle->Start(), Point3d(10, 5, 0));
    ExpectPointNear(middle->End(), Point3d(10, 0, 0));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Contents(), L"NOZZLE");
    // The text is centred on the range and not on its first cell: x is (10 + 10) / 2 = 10, y is 10
    // - 2.5 = 7.5.
    ExpectPointNear(texts[0]->Location(), Point3d(10, 7.5, 0));
}

TEST(Table, KeepsMergedRangesThroughDxf)
{
    Table table(Point3d(0, 0, 0), 5, 3, 5.0, 10.0);
    ASSERT_EQ(table.MergeCells({0, 0, 0, 1}), Status::Ok);
    ASSERT_EQ(table.MergeCells({1, 2, 4, 2}), Status::Ok);
    auto back = test::RoundTrip(table);
    EXPECT_EQ(back->MergedRanges(), table.MergedRanges());

    CodedList groups;
    table.AppendDxfFields(groups);
    std::vector<int> merged;  // 173 of each cell
    for (const CodedValue& g : groups) {
        if (g.code == 173)
            merged.push_back(*IntOf(g.value));
    }
    // One value for each of 5 x 3 cells, written row by row, so the cell at row r and column c has
    // index 3 * r + c.
    ASSERT_EQ(merged.size(), 15u);
    EXPECT_EQ(merged[0], 0);  // the top-left cell carries the spans
    EXPECT_EQ(merged[1], 1);
    EXPECT_EQ(merged[3 * 2 + 2], 1);  // row 2 of the column range
}

TEST(Table, ShowsItselfInAnAnonymousBlockNamedInItsFields)
{
    Database db = Database::CreateDefault();
    auto owned = std::make_unique<Table>(Point3d(0, 0, 0), 2, 2, 5.0, 10.0);
    ASSERT_EQ(owned->SetTextString(1, 1, L"N1"), Status::Ok);
    ObjectId id;
    {
        auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
        // Ownership passes to the drawing; from here on the table is reached by its id.
        id = *space->AppendEntity(std::move(owned));
    }
    auto table = OpenForWrite<Table>(id);
    EXPECT_EQ(Table().RecomputeBlock(), Status::InvalidInput);  // in no drawing
    ASSERT_EQ(table->RecomputeBlock(), Status::Ok);
    const ObjectId first = table->BlockId();
    auto block = OpenForRead<BlockRecord>(first);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_TRUE(block->Name().starts_with(L"*T"));
    // Three rules across, three down, and one text for the only filled cell.
    EXPECT_EQ(block->EntityIds().size(), 3u + 3u + 1u);
    // Lets go of the block before the move below, which erases it.
    block.Close();
    CodedList groups;
    table->AppendDxfFields(groups);
    bool named = false;
    for (const CodedValue& g : groups)
        named = named || (g.code == 2 && TextOf(g.value) == records::NameOf(first));
    EXPECT_TRUE(named);
    // Moved, it shows itself in a new block; the old one goes.
    ASSERT_EQ(table->TransformBy(Matrix3d::Translation({5, 0, 0})), Status::Ok);
    EXPECT_NE(table->BlockId(), first);
    // The second argument lets an erased object be opened, so its state can still be asked.
    EXPECT_TRUE(OpenForRead<BlockRecord>(first, true)->IsErased());
}

TEST(Table, TurnsACellTextAndKeepsTheTurnThroughDxfAndResizing)
{
    Table table(Point3d(0, 10, 0), 2, 2, 5.0, 10.0);
    ASSERT_EQ(table.SetTextString(1, 1, L"CLASS"), Status::Ok);
    ASSERT_EQ(table.SetCellTextRotation(1, 1, kHalfPi), Status::Ok);
    EXPECT_EQ(table.SetCellTextRotation(2, 0, kHalfPi), Status::InvalidInput);
    EXPECT_EQ(table.SetCellTextRotation(0, 0, std::nan("")), Status::InvalidInput);
    // Outside the grid the getter answers the default turn and reports no error.
    EXPECT_DOUBLE_EQ(table.CellTextRotation(5, 5), 0.0);

    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(table.Explode(parts), Status::Ok);
    const MText* text = nullptr;
    for (const auto& part : parts) {
        if (const auto* t = Cast<MText>(part.get()))
            text = t;
    }
    ASSERT_NE(text, nullptr);
    // The direction runs along the text, so a quarter turn takes (1, 0) to (0, 1). The cosine of a
    // rounded half pi is not exactly zero, hence the tolerance.
    EXPECT_NEAR(text->Direction().x, 0.0, 1e-12);
    EXPECT_NEAR(text->Direction().y, 1.0, 1e-12);
    // The turn is made about the middle of the cell, which stays at 10 + 5 = 15 and 10 - 5 - 2.5 =
    // 2.5.
    ExpectPointNear(text->Location(), Point3d(15, 2.5, 0));

    auto back = test::RoundTrip(table);
    EXPECT_DOUBLE_EQ(back->CellTextRotation(1, 1), kHalfPi);
    EXPECT_DOUBLE_EQ(back->CellTextRotation(0, 1), 0.0);
    // Growing the grid must keep the turn at its row and column and start the new cells without
    // one.
    ASSERT_EQ(table.SetSize(3, 3), Status::Ok);
    EXPECT_DOUBLE_EQ(table.CellTextRotation(1, 1), kHalfPi);
    EXPECT_DOUBLE_EQ(table.CellTextRotation(2, 2), 0.0);
}

TEST(Table, PlacesACellTextByItsAlignmentInsideTheMarginAndKeepsItThroughDxf)
{
    Table table(Point3d(0, 10, 0), 2, 2, 5.0, 10.0);
    ASSERT_EQ(table.SetHorizontalCellMargin(1.5), Status::Ok);
    EXPECT_EQ(table.SetHorizontalCellMargin(-1.0), Status::InvalidInput);
    EXPECT_EQ(table.SetHorizontalCellMargin(std::nan("")), Status::InvalidInput);
    EXPECT_EQ(table.SetCellAlignment(2, 0, MTextAttachment::MiddleLeft), Status::InvalidInput);
    // The cast makes a value just past the nine attachment points, which the setter has to refuse.
    EXPECT_EQ(table.SetCellAlignment(0, 0, static_cast<MTextAttachment>(10)), Status::InvalidInput);
    EXPECT_EQ(table.CellAlignment(5, 5), MTextAttachment::MiddleCenter);
    ASSERT_EQ(table.MergeCells({0, 0, 0, 1}), Status::Ok);
    struct Case {
        int row, column;
        MTextAttachment alignment;
        Point3d at;
    };
    // The margin moves a text sideways only, away from the side it is aligned to: left gives 0 +
    // 1.5, right gives 10 - 1.5 = 8.5, and a centred text stays at 15. Top and bottom texts sit
    // right on the cell's edges, y = 5 and y = 0 for row 1.
    const Case cases[] = {
        {0, 0, MTextAttachment::MiddleLeft, {1.5, 7.5, 0}},  // the merged range's left side
        {1, 0, MTextAttachment::TopRight, {8.5, 5, 0}},
        {1, 1, MTextAttachment::BottomCenter, {15, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(table.SetTextString(c.row, c.column, L"RF"), Status::Ok);
        ASSERT_EQ(table.SetCellAlignment(c.row, c.column, c.alignment), Status::Ok);
    }
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(table.Explode(parts), Status::Ok);
    std::vector<const MText*> texts;
    for (const auto& part : parts) {
        if (const auto* t = Cast<MText>(part.get()))
            texts.push_back(t);
    }
    ASSERT_EQ(texts.size(), std::size(cases));
    // Texts are matched to cases by index, so the cases must be listed row by row, as the
    // explosion gives them.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->Attachment(), cases[i].alignment);
        ExpectPointNear(texts[i]->Location(), cases[i].at);
    }

    auto back = test::RoundTrip(table);
    EXPECT_DOUBLE_EQ(back->HorizontalCellMargin(), 1.5);
    for (const Case& c : cases)
        EXPECT_EQ(back->CellAlignment(c.row, c.column), c.alignment);
    // Aligning the merged range's first cell does not spread to the cell it covers, which keeps
    // the default.
    EXPECT_EQ(back->CellAlignment(0, 1), MTextAttachment::MiddleCenter);
    ASSERT_EQ(table.SetSize(3, 3), Status::Ok);
    EXPECT_EQ(table.CellAlignment(1, 0), MTextAttachment::TopRight);
    EXPECT_EQ(table.CellAlignment(2, 2), MTextAttachment::MiddleCenter);
}

}  // namespace
}  // namespace host
