/*
 * Draws the laid-out list table into a block definition and fits a reference to that block into a
 * rectangle. BuildListTable empties the definition, has LayOutListTable compute pure geometry with
 * MeasureWithCurrentStyle as its ruler, then turns each line and text of the result into an
 * entity. Measuring and drawing both take the drawing's current text style, which keeps column
 * widths and drawn texts in agreement. FitTableToRectangle works afterwards on a reference,
 * measuring its extents at scale 1 to get the fitting factor.
 */
#include "AddIn/WireBundle/common/note/list_table_block.h"

#include "hostutil/queries.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace wirebundle {

namespace {

constexpr int kCellByLayerColor = 256;

void CellByLayer(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetColorIndex(kCellByLayerColor);
}

host::ObjectId CurrentTextStyleId()
{
    // Without a working database a default id is returned, and callers pass it on as it is.
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr ? db->CurrentTextStyle() : host::ObjectId();
}

void EraseContents(host::BlockRecord& block)
{
    // An entity that cannot be opened for writing is skipped, so the loop carries on with the
    // rest.
    for (host::ObjectId id : block.EntityIds()) {
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    }
}

}  // namespace

double MeasureWithCurrentStyle(const std::wstring& text, double height, double widthFactor)
{
    // The probe lives on the stack and is not appended to a block, so measuring leaves the drawing
    // unchanged.
    host::Text probe;
    (void)probe.SetTextString(text);
    (void)probe.SetHeight(height);
    (void)probe.SetWidthFactor(widthFactor);
    (void)probe.SetTextStyleId(CurrentTextStyleId());
    std::vector<host::Point3d> corners;
    // A failed measurement yields 0, which leaves the column only its margin allowance or its
    // heading's width.
    if (ApiComn_GetEntityRang(&probe, corners) != 0 || corners.size() < 2)
        return 0.0;
    return std::abs(corners[1].x - corners[0].x);
}

bool BuildListTable(host::ObjectId blockId, const std::vector<host::StringList>& records,
                    bool trunk, const ListTableSettings& settings)
{
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return false;
    EraseContents(*block);
    // The ruler gets the unscaled text height and the layout multiplies the extent by the scale,
    // matching the scaled height set on the texts below.
    const auto layout = LayOutListTable(records, trunk, settings, &MeasureWithCurrentStyle);
    if (!layout)
        return false;
    for (const TableLine& line : layout->lines) {
        auto entity = std::make_unique<host::Line>(host::Point3d{line.x1, line.y1, 0},
                                                   host::Point3d{line.x2, line.y2, 0});
        (void)entity->SetLayer(KXTABLE_LAYER);
        CellByLayer(*entity);
        (void)block->AppendEntity(std::move(entity));
    }
    const host::ObjectId style = CurrentTextStyleId();
    for (const TableText& cell : layout->texts) {
        auto text = std::make_unique<host::Text>();
        // Position and alignment point get the same coordinates, so left and centred cells share
        // one path.
        const host::Point3d at{cell.x, cell.y, 0};
        (void)text->SetTextString(cell.text);
        (void)text->SetTextStyleId(style);
        (void)text->SetHeight(settings.textHeight * settings.scale);
        (void)text->SetWidthFactor(cell.widthFactor);
        (void)text->SetRotationRad(0);
        (void)text->SetHorizontalMode(cell.centred ? host::TextHorzMode::Center
                                                   : host::TextHorzMode::Left);
        (void)text->SetVerticalMode(host::TextVertMode::Middle);
        (void)text->SetPosition(at);
        (void)text->SetAlignmentPoint(at);
        (void)text->SetLayer(KXANNO_LAYER);
        CellByLayer(*text);
        (void)block->AppendEntity(std::move(text));
    }
    return true;
}

int FitTableToRectangle(const host::Point3d& first, const host::Point3d& other,
                        host::BlockReference& reference, bool add)
{
    // An exact comparison: only a rectangle with no extent in x or y is refused here, before the
    // reference is touched.
    if (other.x == first.x || other.y == first.y)
        return -1;
    (void)reference.SetScaleFactors(host::Scale3d(1, 1, 1));
    std::vector<host::Point3d> corners;
    if (ApiComn_GetEntityRang(&reference, corners) != 0 || corners.size() < 2)
        return -1;
    // A table of 100 x 40 in a rectangle of 200 x 50 gives the ratios 2 and 1.25, so k is 1.25 and
    // the height decides.
    const auto k = FitScale(first.x, first.y, other.x, other.y, corners[1].x - corners[0].x,
                            corners[1].y - corners[0].y);
    if (!k)
        return -1;
    (void)reference.SetScaleFactors(host::Scale3d(*k, *k, 1));
    (void)reference.SetPosition({first.x, first.y, 0});
    // With add false the reference is only scaled and moved, as for a preview or one already
    // placed.
    if (add) {
        host::ObjectId id;
        if (KxComn_addEntity(&reference, &id) != 0)
            return -1;
    }
    return 0;
}

}  // namespace wirebundle
