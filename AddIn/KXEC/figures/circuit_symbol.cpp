/*
 * Combines a figure file and a circuit number into one anonymous block. The figure is first
 * inserted into model space, then moved into the new block, and the number is appended last. The
 * block's base point and the text's alignment point are both the origin, so figure and number stay
 * together wherever the block is placed.
 */
#include "AddIn/KXEC/figures/circuit_symbol.h"

#include "AddIn/KXEC/figures/figure_blocks.h"
#include "AddIn/KXEC/records/document_lock.h"
#include "AddIn/shared/layers.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <memory>
#include <optional>
#include <string>

namespace kxec {

host::ObjectId BuildCircuitSymbol(std::wstring_view figurePath, double scale,
                                  std::wstring_view number, double textHeight)
{
    (void)kxaddin::FindOrCreateLayer(KXTABLE_LAYER);
    (void)kxaddin::FindOrCreateLayer(KXTABLE_TEXTLAYER);
    host::ObjectIdList figure;
    (void)InsertFigure(figurePath, scale, figure);
    host::Database* db = host::WorkingDatabase();
    // NewAnonymousBlock also gives null without a working database, so db is not null after the
    // check below.
    const host::ObjectId block = db != nullptr ? NewAnonymousBlock({0, 0, 0}) : host::ObjectId();
    if (block.IsNull()) {
        // The figure is still loose in model space at this point and would stay there as stray
        // geometry.
        EraseEntities(figure);
        return {};
    }
    (void)MoveToBlock(block, figure, KXTABLE_LAYER, std::nullopt);
    const CurrentDocumentLock lock;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return block;
    const host::Point3d origin{0, 0, 0};
    // The height takes the plain drawing scale, without the 0.9 that InsertFigure applies to the
    // figure: a height of 2.5 at scale 100 gives 250. Because the text is centred and middled, its
    // alignment point decides where it sits.
    auto text = std::make_unique<host::Text>(origin, std::wstring(number), textHeight * scale);
    if (!db->CurrentTextStyle().IsNull())
        (void)text->SetTextStyleId(db->CurrentTextStyle());
    (void)text->SetWidthFactor(1.0);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetAlignmentPoint(origin);
    (void)text->SetLayer(KXTABLE_TEXTLAYER);
    (void)text->SetColor(host::Color::ByLayer());
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)record->AppendEntity(std::move(text));
    return block;
}

}  // namespace kxec
