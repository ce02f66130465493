// The contact sheets' grid: references, labels and the layers their blocks use.
#include "tarvo/plansymbolsteps/sheet_grid.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include "ductform/sheet/sheet_pages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace tarvo::plansheet {

// The sum goes through fmod, which keeps the sign of its first operand: 350 turned by 20 gives 10
// and 315 turned by 45 gives 0, but -90 turned by 45 stays -45 rather than becoming 315.
double Turn(double angleDeg, double byDeg)
{
    return std::fmod(angleDeg + byDeg, 360.0);
}

std::optional<host::ObjectId> ReferenceOf(const host::BlockRecord& space, host::ObjectId block)
{
    for (const host::ObjectId id : space.EntityIds()) {
        // An entity that does not open as a block reference, such as a label or a page frame, is
        // passed over, so mixed contents do no harm.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && reference->BlockRecordId() == block)
            return id;
    }
    return std::nullopt;
}

host::Status PlaceCellLabel(host::BlockRecord& space, const SheetGrid& grid,
                            const std::wstring& label, int row, int column)
{
    // The text starts 0.04 of a pitch inside the cell's left edge and 0.06 above its lower one.
    // With a pitch of 1000, row 1 and column 2 give (1540, -1440) in a cell reaching from 1500 to
    // 2500 and down to -1500.
    auto text = std::make_unique<host::Text>(
        host::Point3d((column - 0.46) * grid.pitch, (-row - 0.44) * grid.pitch, 0), label,
        grid.labelHeight);
    if (auto added = space.AppendEntity(std::move(text)); !added)
        return added.status();
    return host::Status::Ok;
}

host::Status PlaceLabelledCell(host::BlockRecord& space, const SheetGrid& grid, host::ObjectId block,
                               double rotationDeg, const std::wstring& label, int row, int column)
{
    // Rows run downwards, hence the negative y; cell (0, 0) is centred on the origin.
    const host::Point3d centre(column * grid.pitch, -row * grid.pitch, 0);
    auto reference = std::make_unique<host::BlockReference>(centre, block);
    (void)reference->SetRotationRad(host::DegToRad(rotationDeg));
    if (auto added = space.AppendEntity(std::move(reference)); !added)
        return added.status();
    // The reference is already in the space by now, so a label that fails leaves an unlabelled
    // cell behind.
    return PlaceCellLabel(space, grid, label, row, column);
}

namespace {

bool HasPageFrames(const host::BlockRecord& space)
{
    // A single entity on the page layer makes the whole sheet count as framed, so nothing else may
    // be put on that layer in this space beforehand.
    for (const host::ObjectId id : space.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && entity->Layer() == ductform::sheet::kPageLayer)
            return true;
    }
    return false;
}

// The frame of rows [first, end) and columns [0, columns), a hair inside the cells' edges so
// neighbouring pages keep their own lines.
std::unique_ptr<host::Polyline> PageFrame(const SheetGrid& grid, int first, int end, int columns)
{
    // Cells reach half a pitch either side of their centres. With a pitch of 1000, rows [0, 2) and
    // three columns give a frame from x -490 to 2490 and from y 490 down to -1490.
    const double inset = 0.01 * grid.pitch;
    const double left = -0.5 * grid.pitch + inset;
    const double right = (columns - 0.5) * grid.pitch - inset;
    const double top = (0.5 - first) * grid.pitch - inset;
    const double bottom = (0.5 - end) * grid.pitch + inset;
    auto frame = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i)
        (void)frame->AddVertexAt(i, corners[i]);
    (void)frame->SetClosed(true);
    (void)frame->SetLayer(ductform::sheet::kPageLayer);
    return frame;
}

}  // namespace

host::Status FrameRowPages(host::Database& db, const SheetGrid& grid,
                           const std::vector<int>& cellsPerRow)
{
    if (auto layer = host::FindOrAddLayer(db, ductform::sheet::kPageLayer); !layer)
        return layer.status();
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    if (HasPageFrames(*space))
        return host::Status::Ok;
    const int rows = static_cast<int>(cellsPerRow.size());
    for (int first = 0; first < rows;) {
        int end = first;
        int columns = 0;
        while (end < rows) {
            // A page is counted as a full rectangle, its widest row times its rows. If the limit
            // were 12, rows of 4, 4 and 6 cells would split after the second, since 6 * 3 = 18.
            const int widest = std::max(columns, cellsPerRow[static_cast<std::size_t>(end)]);
            // The first row is taken whatever its length; without that test an overlong row would
            // leave end at first and the outer loop would never advance.
            if (end > first && widest * (end - first + 1) > ductform::sheet::kCellsPerPage)
                break;
            columns = widest;
            ++end;
        }
        // Rows without cells still get a frame one column wide, as zero columns would put the
        // right edge left of the left one.
        if (auto added = space->AppendEntity(PageFrame(grid, first, end, std::max(columns, 1)));
            !added)
            return added.status();
        first = end;
    }
    return host::Status::Ok;
}

std::optional<host::Error> AddSheetLayers(host::Database& db,
                                          std::initializer_list<const std::wstring*> layers,
                                          std::initializer_list<const std::wstring*> shown)
{
    for (const std::wstring* layer : layers) {
        auto added = host::FindOrAddLayer(db, *layer);
        if (!added)
            return added.error();
        for (const std::wstring* thawed : shown) {
            // The pointers are compared, not the texts: a layer is thawed only when shown holds
            // the address of the same string object that layers does.
            if (thawed != layer)
                continue;
            if (auto record = host::OpenForWrite<host::LayerRecord>(*added))
                (void)record->SetFrozen(false);
        }
    }
    return std::nullopt;
}

}  // namespace tarvo::plansheet
