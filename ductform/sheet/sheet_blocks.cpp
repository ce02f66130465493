// The blocks and grid of the labelled contact sheets.
#include "ductform/sheet/sheet_blocks.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/sheet_pages.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ductform::sheet {
namespace {

// Codes 0 to 7 index the table and anything else falls back to Continuous: 7 gives DOT, while 8 or
// -1 gives Continuous. A new name needs the bound of 8 raised with it.
const wchar_t* LinetypeName(std::int64_t code)
{
    static constexpr const wchar_t* kNames[] = {L"Continuous", L"D",  L"1D", L"2D",
                                                L"3D",         L"4D", L"5D", L"DOT"};
    return code >= 0 && code < 8 ? kNames[code] : L"Continuous";
}

// A copy of the run of hatch boundary nodes from node (the outer boundaries, then their
// islands) with their roles and hatch records; node is left on the last node of the run. Null
// when memory is short.
KXGroup* CopyHatchRun(const KXGroup*& node)
{
    // Tracks the tail, because each copy is appended behind it; the head is looked up when the run
    // is complete.
    KXGroup* last = nullptr;
    for (;;) {
        if (node->item != nullptr) {
            KXGroup* copy = AppendAfterLast(last, *node->item);
            if (copy == nullptr) {
                KXFreeGroupAll(&last);
                return nullptr;
            }
            last = copy;
            copy->hatchRole = node->hatchRole;
            // The copy gets a hatch record of its own instead of the source's pointer, so the
            // temporary run shares no record with the list it came from.
            if (node->hatch != nullptr) {
                auto* hatch = static_cast<KXHatchRecord*>(std::calloc(1, sizeof(KXHatchRecord)));
                if (hatch == nullptr) {
                    KXFreeGroupAll(&last);
                    return nullptr;
                }
                *hatch = *node->hatch;
                copy->hatch = hatch;
            }
        }
        // Looks one node ahead so that node stops on the run's last member, not past it. With
        // roles 1, 2, 0 the walk ends on the second node, and the caller's own loop step then
        // reaches the third. Nodes without an item are stepped over but do not end the run.
        if (node->next == nullptr || node->next->hatchRole == 0)
            break;
        node = node->next;
    }
    // Also null when no node of the run carried an item; AddNodes reports either case as
    // InvalidInput.
    return last != nullptr ? last->head : nullptr;
}

// The list's nodes as entities of the block: the drawing in its linetypes, the hiding outline on
// its layer, markers left out, connection points as numbered circles, hatches as hatches.
host::Status AddNodes(host::Database& db, host::ObjectId block, const KXGroup* list,
                      double markSize)
{
    // Numbers the connection points in list order, starting again at 1 for each block.
    int connection = 0;
    for (const KXGroup* node = list->head; node != nullptr; node = node->next) {
        // A node of role 1 opens a hatch run, which must reach AddListToBlock as one list so that
        // the boundaries stay with their islands. CopyHatchRun moves node forward, so the run's
        // members are not drawn again one by one.
        if (node->hatchRole == 1) {
            KXGroup* run = CopyHatchRun(node);
            const host::Status added =
                run != nullptr ? AddListToBlock(db, block, run) : host::Status::InvalidInput;
            KXFreeGroupAll(&run);
            if (added != host::Status::Ok)
                return added;
            continue;
        }
        if (node->item == nullptr || node->item->kind == gen::kKindMarker)
            continue;
        if (node->meaning == kMeanConnection) {
            ++connection;
            auto record = db.OpenForWrite<host::BlockRecord>(block);
            if (!record)
                return record.status();
            const host::Point3d at(node->item->value[0], node->item->value[1], 0);
            auto circle = std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), markSize);
            (void)circle->SetColorIndex(3);
            auto number = std::make_unique<host::Text>(
                host::Point3d(at.x + markSize * 1.2, at.y + markSize * 1.2, 0),
                std::to_wstring(connection), markSize * 1.5);
            (void)number->SetColorIndex(3);
            if (auto added = record->AppendEntity(std::move(circle)); !added)
                return added.status();
            if (auto added = record->AppendEntity(std::move(number)); !added)
                return added.status();
            continue;
        }
        // Each remaining node is added through a list of its own, so that the layer or linetype
        // set below applies to that node's entity alone.
        KXGroup* one = KXNewGroup(node->item);
        if (one == nullptr)
            return host::Status::InvalidInput;
        one->meaning = node->meaning;
        const host::Status added = AddListToBlock(db, block, one);
        KXFreeGroupAll(&one);
        if (added != host::Status::Ok)
            return added;
        auto record = db.OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return record.status();
        // The new entity is found as the last id in the block, so nothing else may be appended
        // between AddListToBlock and this lookup.
        const host::ObjectIdList ids = record->EntityIds();
        record.Close();
        if (ids.empty())
            continue;
        auto entity = db.OpenForWrite<host::Entity>(ids.back());
        if (!entity)
            continue;
        // The hiding test comes first: an outline that also has a line type goes on the hiding
        // layer and its line type is not applied.
        if (node->meaning == kMeanHiding) {
            (void)entity->SetLayer(kHidingLayer);
            (void)entity->SetColor(host::Color::ByLayer());
        } else if (node->lineType != 0) {
            (void)entity->SetLinetype(LinetypeName(node->lineType));
            // The pattern in proportion to the fitting, so the dashes show at any size.
            (void)entity->SetLinetypeScale(markSize * 0.5);
        }
    }
    return host::Status::Ok;
}

}  // namespace

// Run before any AddSheetBlock, since AddNodes puts hiding outlines on the layer made here and
// discards the result of SetLayer. A failed linetype load is ignored and does not stop the sheet.
host::Status PrepareSheetDrawing(host::Database& db, const std::filesystem::path& linFile)
{
    (void)db.LoadLinetypes(L"*", linFile);
    auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
    if (!layers)
        return layers.status();
    // A layer already in the drawing is kept with its own colour; adding happens just once per
    // drawing.
    if (!layers->Has(kHidingLayer)) {
        auto layer = std::make_unique<host::LayerRecord>(kHidingLayer);
        (void)layer->SetColor(host::Color::FromIndex(4));
        if (auto added = layers->Add(std::move(layer)); !added)
            return added.status();
    }
    return host::Status::Ok;
}

// Measures the list, creates the block and fills it through AddNodes. The caller still owns list,
// which must not be null, and sets label, row, column and scale on the returned cell.
host::Result<std::optional<SheetCell>> AddSheetBlock(host::Database& db, const std::wstring& name,
                                                     const KXGroup* list)
{
    const std::optional<host::Extents2d> extents = ListExtents(list);
    // Starts as a failure, so a block table that cannot be opened ends in the error return below.
    // The inner scope releases the table before the block is filled.
    host::Result<host::ObjectId> id = host::Status::InvalidInput;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (table)
            id = table->Add(std::make_unique<host::BlockRecord>(name));
    }
    double size = 1.0;
    if (extents)
        size = std::max(
            {1.0, extents->Max().x - extents->Min().x, extents->Max().y - extents->Min().y});
    // Marks are 1.5% of the larger side, with that side taken as at least 1. A 400 by 300 fitting
    // gets circles of radius 6, numbers 9 high and a linetype scale of 3.
    const host::Status added = id ? AddNodes(db, *id, list, size * 0.015) : id.status();
    if (added != host::Status::Ok)
        return host::Error{added, L"block " + name + L": not added"};
    // A list without extents is a success with no cell: the block stays in the drawing, but there
    // is nothing to centre in the grid.
    if (!extents)
        return std::optional<SheetCell>{};
    SheetCell cell;
    cell.id = *id;
    cell.extents = *extents;
    return std::optional<SheetCell>{cell};
}

// Works in two passes: the first finds the common cell size and the grid's dimensions, the second
// inserts each block with its label. Both need the final scale, row and column of every cell.
host::Status PlaceSheetCells(host::Database& db, const std::vector<SheetCell>& cells)
{
    double cell = 1.0;
    for (const SheetCell& c : cells) {
        const double size = std::max(
            {1.0, c.extents.Max().x - c.extents.Min().x, c.extents.Max().y - c.extents.Min().y});
        // Compares sizes as shown, after scaling: a block 4000 wide at scale 0.1 counts as 400.
        cell = std::max(cell, size * c.scale);
    }
    // Leaves 30% beyond the largest block as a margin; a largest shown size of 1000 gives cells of
    // 1300.
    cell *= 1.3;
    int columns = 1, rows = 1;
    for (const SheetCell& c : cells) {
        // Columns are numbered from 1 and rows from 0, so column 6 means six columns while row 6
        // means seven rows.
        columns = std::max(columns, static_cast<int>(c.column));
        rows = std::max(rows, c.row + 1);
    }
    const SheetPages pages = PagesFor(cell, columns);
    if (const host::Status framed = AddPageFrames(db, pages, rows); framed != host::Status::Ok)
        return framed;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    for (const SheetCell& b : cells) {
        const host::Point2d centre = CellCentre(pages, b.row, static_cast<int>(b.column));
        // The middle of the block as scaled, subtracted from the cell's centre because scaling
        // works about the insertion point. Extents from 0 to 4000 at scale 0.1 give 200, so the
        // block is inserted 200 left of the centre and its middle lands there.
        const double mx = b.scale * (b.extents.Min().x + b.extents.Max().x) / 2.0;
        const double my = b.scale * (b.extents.Min().y + b.extents.Max().y) / 2.0;
        auto reference = std::make_unique<host::BlockReference>(
            host::Point3d(centre.x - mx, centre.y - my, 0), b.id);
        if (b.scale != 1.0)
            (void)reference->SetScaleFactors(host::Scale3d(b.scale, b.scale, b.scale));
        if (auto added = space->AppendEntity(std::move(reference)); !added)
            return added.status();
        if (auto added = space->AppendEntity(CellLabel(centre, cell, b.label)); !added)
            return added.status();
    }
    return host::Status::Ok;
}

}  // namespace ductform::sheet
