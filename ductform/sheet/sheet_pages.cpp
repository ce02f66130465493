// Splitting a contact sheet's grid into framed pages.
#include "ductform/sheet/sheet_pages.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"

#include <algorithm>
#include <memory>

namespace ductform::sheet {
namespace {

// The space between pages, in cells, so no frame touches its neighbour's cells.
constexpr double kPageGap = 0.5;

// The top-left corner of page index.
host::Point2d PageCorner(const SheetPages& pages, int page)
{
    // The stride holds the gap as well as the cells, so 5 columns of side 10 put neighbouring
    // pages 55 apart.
    const double width = (pages.columns + kPageGap) * pages.cell;
    const double height = (pages.rowsPerPage + kPageGap) * pages.cell;
    // Pages fill left to right, then downwards, hence the minus sign: page 5 is the second page of
    // the second row.
    return {(page % kPagesAcross) * width, -(page / kPagesAcross) * height};
}

}  // namespace

SheetPages PagesFor(double cell, int columns)
{
    const int across = std::max(columns, 1);
    // Integer division keeps whole rows: 7 columns give 4 rows, 28 cells. Beyond 30 columns it
    // yields 0, and the floor of 1 keeps the divisions by rowsPerPage in CellCentre and
    // AddPageFrames valid.
    return {cell, across, std::max(1, kCellsPerPage / across)};
}

host::Point2d CellCentre(const SheetPages& pages, int row, int column)
{
    const host::Point2d corner = PageCorner(pages, row / pages.rowsPerPage);
    // Columns count from 1 and rows from 0, so the half-cell shifts have opposite signs.
    return {corner.x + (column - 0.5) * pages.cell,
            corner.y - (row % pages.rowsPerPage + 0.5) * pages.cell};
}

std::unique_ptr<host::Text> CellLabel(const host::Point2d& centre, double cell,
                                      const std::wstring& label)
{
    // The text's position is 0.05 of a cell in from the left edge and 0.04 above the bottom.
    return std::make_unique<host::Text>(
        host::Point3d(centre.x - 0.45 * cell, centre.y - 0.46 * cell, 0), label, cell * 0.055);
}

host::Status AddPageFrames(host::Database& db, const SheetPages& pages, int rows)
{
    if (auto layer = host::FindOrAddLayer(db, kPageLayer); !layer)
        return layer.status();
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    // Rounds up, so 9 rows at 4 to a page take 3 pages; zero rows still get one frame.
    const int count = (std::max(rows, 1) + pages.rowsPerPage - 1) / pages.rowsPerPage;
    for (int page = 0; page < count; ++page) {
        const host::Point2d corner = PageCorner(pages, page);
        // The frame encloses the cells alone, leaving the gap outside it.
        const double right = corner.x + pages.columns * pages.cell;
        const double bottom = corner.y - pages.rowsPerPage * pages.cell;
        auto frame = std::make_unique<host::Polyline>();
        const host::Point2d corners[] = {
            corner, {right, corner.y}, {right, bottom}, {corner.x, bottom}};
        for (int i = 0; i < 4; ++i)
            (void)frame->AddVertexAt(i, corners[i]);
        (void)frame->SetClosed(true);
        (void)frame->SetLayer(kPageLayer);
        if (auto added = space->AppendEntity(std::move(frame)); !added)
            return added.status();
    }
    return host::Status::Ok;
}

}  // namespace ductform::sheet
