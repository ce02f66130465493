// The straight duct piece contact sheet: ten pieces of both shapes in their own piece blocks,
// centred on a five-column grid with a label under each; per piece the flanges, joints and seams
// its data asks for, its texts (or none when short or partial), its hatch; the drawing scale and
// hatch switch put back after; the drawing saved as DXF (audited with the run's other drawings)
// and read back block for block.
#include "block_entity_snapshot.h"
#include "hatch_duct_piece_fixture.h"

#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/plansymbolsteps/piece_sheet.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using piecesheet::PieceCell;

constexpr double kPitch = 7000.0;

class PieceSheet : public HatchDuctPieceTest {
protected:
    std::vector<PieceCell> DrawSheet() { return SheetCells(piecesheet::DrawPieceSheet(Db())); }

    std::vector<std::wstring> TextsOf(host::ObjectId block)
    {
        m_block = block;
        std::vector<std::wstring> contents;
        for (const PieceText& text : Texts())
            contents.push_back(text.contents);
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    std::vector<PieceLine> LinesOf(host::ObjectId block)
    {
        m_block = block;
        return Lines();
    }

    std::vector<std::wstring> ModelSpaceTexts()
    {
        std::vector<std::wstring> texts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }

    static std::wstring BlockNameOf(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->Name() : std::wstring();
    }
};

TEST_F(PieceSheet, TenPiecesOfBothShapesCentredOnTheirCellsWithALabelEach)
{
    const std::vector<PieceCell> cells = DrawSheet();
    ASSERT_EQ(cells.size(), 10u);
    const std::vector<std::wstring> labels = ModelSpaceTexts();
    std::set<double> directions;
    std::size_t rectangular = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PieceCell& cell = cells[i];
        SCOPED_TRACE(host::ToUtf8(cell.label));
        EXPECT_EQ(cell.status, 0);
        EXPECT_EQ(BlockNameOf(cell.block).rfind(L"RTM-", 0), 0u);
        auto reference = host::OpenForRead<host::BlockReference>(cell.reference);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->BlockRecordId(), cell.block);
        EXPECT_EQ(reference->OwnerId(), Db().ModelSpaceId());
        // The reference stands at the piece's start, half its length before the cell's centre.
        const double rad = host::DegToRad(cell.directionDeg);
        const Point3d middle(reference->Position().x + std::cos(rad) * cell.length / 2.0,
                             reference->Position().y + std::sin(rad) * cell.length / 2.0, 0);
        const int row = static_cast<int>(i) / 5;
        const int column = static_cast<int>(i) % 5;
        EXPECT_TRUE(Near(middle, Point3d(column * kPitch, -row * kPitch, 0)));
        EXPECT_EQ(std::count(labels.begin(), labels.end(), cell.label), 1);
        EXPECT_GT(CountOf(LinesOf(cell.block), IsHatch), 0u) << "hatched";
        directions.insert(cell.directionDeg);
        rectangular += cell.rectangular ? 1 : 0;
    }
    EXPECT_EQ(rectangular, 6u);
    EXPECT_GE(directions.size(), 6u);
}

TEST_F(PieceSheet, EachPieceShowsWhatItsDataAsksFor)
{
    const std::vector<PieceCell> cells = DrawSheet();
    ASSERT_EQ(cells.size(), 10u);
    struct Row {
        std::size_t cell;
        std::vector<std::wstring> texts;  // sorted
        // Fine lines: two flanges inside the ends of a rectangular piece and two beside each
        // joint (a joint every 1,820); a seam every 100 of a round piece of material 1 or 2.
        std::size_t fineLines;
        double span;  // the across span of the fine lines: the width, 50 more for material 2
    };
    const Row rows[] = {
        {0, {L"500X300", L"FL+2500", L"SA"}, 8, 500},
        {1, {}, 6, 500},  // joints from the end, no texts
        {2, {}, 2, 400},
        {3, {L"600X300", L"FL-300", L"RA"}, 8, 600},
        {4, {}, 0, 500},  // sloped: neither end lines nor flanges
        {5, {}, 2, 500},  // 800 long: no room for its texts
        {6, {}, 29, 300},
        {7, {}, 19, 350},
        {8, {L"250", L"EA", L"FL±0"}, 39, 250},
        {9, {}, 0, 200},
    };
    for (const Row& row : rows) {
        const PieceCell& cell = cells[row.cell];
        SCOPED_TRACE(host::ToUtf8(cell.label));
        EXPECT_EQ(TextsOf(cell.block), row.texts);
        const std::vector<PieceLine> lines = LinesOf(cell.block);
        std::size_t fine = 0;
        for (const PieceLine& line : lines) {
            if (!IsFineLine(line))
                continue;
            ++fine;
            const double span = std::hypot(line.a.x - line.b.x, line.a.y - line.b.y);
            EXPECT_NEAR(span, row.span, 0.01);
        }
        EXPECT_EQ(fine, row.fineLines);
    }
}

TEST_F(PieceSheet, TheScaleAndTheHatchSwitchArePutBack)
{
    KxComn_SetScale(1.0);
    duct::DuctPaletteGlobals().ductHatch = 0;
    host::Database* working = host::WorkingDatabase();
    const std::vector<PieceCell> cells = DrawSheet();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_DOUBLE_EQ(KxComn_GetGlobalScale(), 1.0);
    EXPECT_EQ(duct::DuctPaletteGlobals().ductHatch, 0);
    EXPECT_EQ(host::WorkingDatabase(), working);
    // Drawn at the sheet's scale all the same: 2.5 on paper at 1:100.
    m_block = cells[0].block;
    const std::vector<PieceText> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (const PieceText& text : texts) {
        EXPECT_DOUBLE_EQ(text.height, 250.0);
    }
}

TEST_F(PieceSheet, TheDrawingComesBackFromDxfBlockForBlock)
{
    const std::vector<PieceCell> cells = DrawSheet();
    ASSERT_EQ(cells.size(), 10u);
    std::map<std::wstring, std::vector<SheetEntity>> before;
    for (const PieceCell& cell : cells)
        before[BlockNameOf(cell.block)] = SheetEntitiesIn(cell.block);
    ExpectSheetComesBackFromDxf(Db(), Root() / "duct_pieces_sheet.dxf", before);
}

}  // namespace
}  // namespace tarvo::testing
