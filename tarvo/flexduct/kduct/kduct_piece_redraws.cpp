// The in-place redraws of flexible-duct pieces for a new route line, and the writers of a
// piece's double-line angle and material items.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/flex_size_notes.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/kduct/detail/kduct_piece_records.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/duct/core/flex_duct_part.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <memory>
#include <string>

namespace tarvo::duct::flex {

namespace kpm_redraws {

// Redraws a flexible piece in place for a new route line and writes single items of its parameter
// record. Both redraws keep the block reference, move it to the line's start, empty its block and
// fill it again. The double-line redraw builds a layout from the old records and leaves the
// drawing to LayoutPieceBlock, while the single-line one copies the line itself and adds marker
// points. Old records are read before the block is emptied. The two setters share one
// replace-or-append step.
void AppendMarkPoint(host::BlockRecord& block, const std::wstring& layer, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)block.AppendEntity(std::move(point));
}

// Replaces the first item that begins with key, or appends item; writes the record back (a
// new one for an object without it). 0; -1 when the object cannot be written.
int WriteParaItem(host::ObjectId id, const std::wstring& key, const std::wstring& item)
{
    // The read result is dropped on purpose: when no record is read, the list stays empty and the
    // item becomes its first entry.
    host::StringList items;
    (void)ReadDuctParaRecord(id, items);
    // Only the first match is overwritten, at its own index, so the other items keep their order.
    // The match is case-sensitive.
    if (const auto found = FindParaItem(items, key, KeyCase::Exact))
        items[*found] = item;
    else
        items.push_back(item);
    return StoreDuctParaRecord(id, items) ? 0 : -1;
}

}  // namespace kpm_redraws

}  // namespace tarvo::duct::flex

void KDuctCore_ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                     host::Point3d b, int unused, double* length)
{
    using namespace tarvo::duct::flex;
    if (IsFlexibleDuctPart(piece) == 0) {
        (void)tarvo::duct::ReplaceRouteMarkBlock(piece, line, a, b, unused, length);
        return;
    }
    // The null test comes after the hand-over, so for other pieces the duct routine receives the
    // line as given, even null.
    if (line == nullptr)
        return;
    // Records and layer are taken before the reference is opened for writing and its block
    // emptied, so they describe the old piece.
    const KDuctPieceRecords records = ReadPieceRecords(piece);
    std::wstring layer;
    int colour = -1;
    (void)KDuctCore_GetBlockLayerColor(piece, layer, colour);
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    // A piece that cannot be opened is left as it was, and length is not written.
    if (!reference)
        return;
    (void)reference->SetPosition(line->Start());
    (void)DuctCore_ClearPieceBlock(reference.get());
    (void)KDuctCore_AddPieceMarks(reference.get());
    // The drawn side follows the document: the width unless it is a linked section drawing and
    // the plan switch is off.
    const KDuctPieceSwitches& switches = KDuctPieceState();
    // A non-zero sectionOrientation lets the direction from a to b choose between S121 and S122;
    // at zero a rectangular piece in a section takes S122.
    const DrawnSide side = SideFor(records, switches.planSwitch == 0 && tarvo::duct::InLinkedSection(),
                                   switches.sectionOrientation != 0, a, b);
    // Start, end and length points go in as drawing coordinates; KDuctCore_LayoutSingleLinePiece
    // instead subtracts the line's start itself.
    KDuctPieceLayout layout = LayoutFromRecords(records, side, line->Start(), line->End(), a, b);
    layout.ownLayer = true;
    layout.layer = layer;
    // This points into the local records, which must therefore live until LayoutPieceBlock has
    // returned.
    layout.secondHeight = &records.secondHeight;
    (void)LayoutPieceBlock(*reference, layout);
    // The length comes from the line's ends, not from a and b: 1234.5 is reported as 1235.
    if (length != nullptr)
        *length = KxComn_C4O5I(line->Start().DistanceTo(line->End()));
}

void KDuctCore_ReplacePieceBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                 host::Point3d b, int unused, double* length)
{
    if (IsFlexibleDuctPart(piece) == 0) {
        (void)tarvo::duct::ReplacePieceBlock(piece, line, a, b, unused, length);
        return;
    }
    if (line == nullptr)
        return;
    using namespace tarvo::duct::flex;
    const KDuctPieceRecords records = ReadPieceRecords(piece);
    {
        // The inner braces end this write access before the size note and the by-block step below,
        // which take the piece by id.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return;
        (void)KDuctCore_LayoutSingleLinePiece(*reference, *line, a, b, unused, length);
    }
    // The flag is 1 for a rectangular piece only; round and unknown shapes both pass 0.
    KDuctCore_DrawSizeNote(piece, line, records.shape == PieceShape::Rectangular ? 1 : 0,
                           records.diameter, records.width, records.depth, records.height);
    DuctParts_SetBlockEntitiesByBlock(piece, 0);
}

int KDuctCore_LayoutSingleLinePiece(host::BlockReference& reference, const host::Line& line,
                                    host::Point3d a, host::Point3d b, int /*unused*/,
                                    double* length)
{
    using tarvo::duct::flex::kpm_redraws::AppendMarkPoint;
    const host::Point3d start = line.Start();
    const host::Vector3d d = line.End() - start;
    (void)reference.SetPosition(start);
    (void)DuctCore_ClearPieceBlock(&reference);
    // Set before the block is opened, so the caller gets the length even when the early return
    // below leaves nothing drawn.
    if (length != nullptr)
        *length = KxComn_C4O5I(d.Length());
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return 0;
    // Block contents are relative to the reference position. A line from (100,50) to (400,50) puts
    // the reference at (100,50) and the copy from (0,0) to (300,0).
    auto copy = std::make_unique<host::Line>(host::Point3d(), host::Point3d() + d);
    (void)copy->SetLayer(line.Layer());
    (void)copy->SetColorIndex(line.ColorIndex());
    (void)copy->SetLinetype(line.Linetype());
    (void)copy->SetLineWeight(line.GetLineWeight());
    (void)block->AppendEntity(std::move(copy));
    AppendMarkPoint(*block, KXCONECT_LAYER, host::Point3d());
    AppendMarkPoint(*block, KXCONECT_LAYER, host::Point3d() + d);
    // The length points need the same shift: with the start at (100,50), a = (150,50) is stored as
    // (50,0). Unshifted, the reference position would be added twice.
    AppendMarkPoint(*block, KXLENGTH_LAYER, host::Point3d() + (a - start));
    AppendMarkPoint(*block, KXLENGTH_LAYER, host::Point3d() + (b - start));
    return 0;
}

// The item as the duct piece writes it (DuctCore_SetDoubleLineAngle), which returns nothing: the
// flexible-duct makers need to know when the entity cannot be written.
int KDuctCore_SetDoubleLineAngle(host::ObjectId id, double angleDeg)
{
    // "%f" gives six decimals, which the trim shortens: 22.5 becomes 22.500000 and then 22.5,
    // while 90 keeps one zero as 90.0.
    std::wstring item = host::Format(tarvo::LoadText(tarvo::res::kDoubleAngleFormat), angleDeg);
    KDuctCore_TrimDecimalText(item, false);
    // The text of kDoubleAngleFormat has to begin with the key text; otherwise a later write would
    // not find this item and would append a second one.
    return tarvo::duct::flex::kpm_redraws::WriteParaItem(
        id, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey), item);
}

int KDuctCore_SetMaterialNo(host::ObjectId id, int material)
{
    // Key and format are separate resources here too, and the formatted item must start with the
    // key for the next write to replace it.
    const std::wstring key = tarvo::LoadText(tarvo::res::kMaterialKey);
    return tarvo::duct::flex::kpm_redraws::WriteParaItem(
        id, key, host::Format(tarvo::LoadText(tarvo::res::kMaterialFormat), material));
}
